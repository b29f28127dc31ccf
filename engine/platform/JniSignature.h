#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/HostCall.h"

namespace eng {

// A method signature in the host's notation, limited to what the bridge can pass:
// parameters I (int) and Ljava/lang/String; (string), result V or I.
class JniSignature {
public:
    enum class Type { Void, Int, String };

    // nullopt for a malformed or unsupported signature.
    static std::optional<JniSignature> parse(std::string_view text);

    // True when the arguments match the parameters in number and kind.
    bool accepts(const HostArgs& args) const;
    Type result() const { return result_; }

private:
    static std::optional<Type> parseType(std::string_view& text);

    std::vector<Type> params_;
    Type result_ = Type::Void;
};

}  // namespace eng
