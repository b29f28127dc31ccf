/*
 * Collects the XML text in one string, with the header put in by the constructor and the closing
 * tag added by finish. The value methods first write their key and then the value, both at the
 * indent given by the current depth. Callers must pair beginDict with endDict, because the depth
 * is only counted and never checked.
 */
#include "tools/painter/PlistWriter.h"

#include <cmath>
#include <cstdio>

PlistWriter::PlistWriter() {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

void PlistWriter::beginDict(const std::string& k) {
    if (!k.empty()) {
        key(k);
    }
    out_ += indent() + "<dict>\n";
    ++depth_;
}

void PlistWriter::endDict() {
    // Stepping out first lines the closing tag up with its opening one.
    --depth_;
    out_ += indent() + "</dict>\n";
}

void PlistWriter::string(const std::string& k, const std::string& value) {
    key(k);
    out_ += indent() + "<string>" + escape(value) + "</string>\n";
}

void PlistWriter::integer(const std::string& k, long value) {
    key(k);
    out_ += indent() + "<integer>" + std::to_string(value) + "</integer>\n";
}

void PlistWriter::real(const std::string& k, double value) {
    key(k);
    char buf[48];
    // Tiny values are written as 0, so rounding noise such as -1e-17 does not reach the file. Six
    // significant digits are kept: 0.1 stays 0.1, and 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", std::abs(value) < 1e-9 ? 0.0 : value);
    out_ += indent() + "<real>" + buf + "</real>\n";
}

void PlistWriter::boolean(const std::string& k, bool value) {
    key(k);
    out_ += indent() + (value ? "<true/>\n" : "<false/>\n");
}

std::string PlistWriter::finish() {
    // Leaves out_ unchanged, so a second call returns the same document.
    return out_ + "</plist>\n";
}

void PlistWriter::key(const std::string& k) {
    out_ += indent() + "<key>" + escape(k) + "</key>\n";
}

std::string PlistWriter::indent() const {
    return std::string(static_cast<std::size_t>(depth_) * 4, ' ');
}

std::string PlistWriter::escape(const std::string& s) {
    std::string e;
    // Working on one source character at a time means the "&" of an inserted entity is never
    // escaped again. "A & <B>" becomes "A &amp; &lt;B&gt;".
    for (char c : s) {
        switch (c) {
            case '&': e += "&amp;"; break;
            case '<': e += "&lt;"; break;
            case '>': e += "&gt;"; break;
            default: e += c;
        }
    }
    return e;
}
