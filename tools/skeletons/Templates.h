#pragma once
#include <string>

#include <nlohmann/json.hpp>

// Expands the shorthand of a skeleton source: an object {"use": "name", "with": {...}} is
// replaced by the template of that name, with any other members of the object added to it.
// Inside a template (and in the whole document, for the bindings of a variant) a string that
// is exactly "$var" becomes the bound value, of any kind, and "${var}" inside a string or an
// object key becomes the bound value's text. A variable without a binding, an unknown
// template or a template that uses itself is an error.
class Templates {
public:
    explicit Templates(nlohmann::json templates) : templates_(std::move(templates)) {}

    bool expand(const nlohmann::json& in, const nlohmann::json& bindings, nlohmann::json& out,
                std::string& error) const;

private:
    bool expandAt(const nlohmann::json& in, const nlohmann::json& bindings, int depth, nlohmann::json& out,
                  std::string& error) const;
    bool use(const nlohmann::json& in, const nlohmann::json& bindings, int depth, nlohmann::json& out,
             std::string& error) const;
    bool mergeRest(const nlohmann::json& in, const nlohmann::json& bindings, int depth, nlohmann::json& out,
                   std::string& error) const;
    static bool substitute(const std::string& text, const nlohmann::json& bindings, nlohmann::json& out,
                           std::string& error);
    static bool substituteText(const std::string& text, const nlohmann::json& bindings, std::string& out,
                               std::string& error);

    nlohmann::json templates_;
};
