/*
 * Parses signatures such as "(ILjava/lang/String;)V" into parameter kinds and a result, then
 * checks arguments against them. parse() eats the text from the front, with parseType() removing
 * one parameter at a time, and gives up at the first thing it does not know.
 */
#include "engine/platform/JniSignature.h"

namespace eng {
namespace {
constexpr std::string_view kStringType = "Ljava/lang/String;";
}

std::optional<JniSignature::Type> JniSignature::parseType(std::string_view& text) {
    if (text.starts_with('I')) {
        text.remove_prefix(1);
        return Type::Int;
    }
    if (text.starts_with(kStringType)) {
        text.remove_prefix(kStringType.size());
        return Type::String;
    }
    return std::nullopt;
}

std::optional<JniSignature> JniSignature::parse(std::string_view text) {
    if (!text.starts_with('(')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    JniSignature signature;
    while (!text.empty() && text.front() != ')') {
        std::optional<Type> type = parseType(text);
        if (!type) {
            return std::nullopt;
        }
        signature.params_.push_back(*type);
    }
    // The loop also ends when the text runs out, as it does for "(I".
    if (!text.starts_with(')')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // The whole rest is compared, so "(I)VV" fails.
    if (text == "V") {
        signature.result_ = Type::Void;
    } else if (text == "I") {
        signature.result_ = Type::Int;
    } else {
        return std::nullopt;
    }
    return signature;
}

bool JniSignature::accepts(const HostArgs& args) const {
    if (args.size() != params_.size()) {
        return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        bool isInt = std::holds_alternative<int>(args[i]);
        // An argument is either an int or a string and params_ never holds Void, so this one test
        // catches a mismatch both ways.
        if (isInt != (params_[i] == Type::Int)) {
            return false;
        }
    }
    return true;
}

}  // namespace eng
