#pragma once
#include <string>

// Builds an XML property list by hand: nested dicts of keys with string, integer, real and
// bool values, in the order they are added.
class PlistWriter {
public:
    PlistWriter();
    void beginDict(const std::string& key);  // empty key: the top-level dict
    void endDict();
    void string(const std::string& key, const std::string& value);
    void integer(const std::string& key, long value);
    void real(const std::string& key, double value);
    void boolean(const std::string& key, bool value);
    // Closes the document.
    std::string finish();

private:
    void key(const std::string& k);
    std::string indent() const;
    static std::string escape(const std::string& s);

    std::string out_;
    int depth_ = 0;
};
