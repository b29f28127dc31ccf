/*
 * Checks the parsing of JNI method signatures and the matching of call arguments against them;
 * parse() gives nullopt for text it cannot use.
 */
#include "engine/platform/JniSignature.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

using Type = JniSignature::Type;

TEST(JniSignature, ParsesWhatTheBridgePasses) {
    struct Case {
        const char* text;
        HostArgs fitting;
        HostArgs notFitting;
        Type result;
    };
    const Case cases[] = {
        {"(I)V", {7}, {std::string("7")}, Type::Void},
        {"(Ljava/lang/String;)V", {std::string("p5")}, {5}, Type::Void},
        {"(Ljava/lang/String;Ljava/lang/String;)V", {std::string("a"), std::string("b")},
         {std::string("a")}, Type::Void},
        {"(Ljava/lang/String;I)V", {std::string("coins"), 3}, {3, std::string("coins")}, Type::Void},
        {"(IIII)V", {1, 2, 3, 4}, {1, 2, 3}, Type::Void},
        {"(I)I", {40}, {}, Type::Int},
        {"()V", {}, {1}, Type::Void},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<JniSignature> signature = JniSignature::parse(c.text);
        ASSERT_TRUE(signature);
        // Count, type and order must all agree: a number followed by a string is refused for
        // (Ljava/lang/String;I)V although both types occur in it.
        EXPECT_TRUE(signature->accepts(c.fitting));
        EXPECT_FALSE(signature->accepts(c.notFitting));
        EXPECT_EQ(signature->result(), c.result);
    }
}

TEST(JniSignature, RejectsMalformedAndUnsupported) {
    // Some of these are valid JNI but outside the supported subset, such as Z, J and Object, or a
    // String result. Others are malformed: a String without its semicolon, or VV with text left
    // after the result.
    for (const char* text : {"", "I)V", "(I", "(I)", "(I)Z", "(J)V", "(Ljava/lang/String)V",
                             "(Ljava/lang/Object;)V", "(I)VV", "(I)Ljava/lang/String;"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(JniSignature::parse(text));
    }
}

}  // namespace
}  // namespace eng
