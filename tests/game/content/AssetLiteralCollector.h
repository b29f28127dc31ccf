#pragma once
#include <string>
#include <vector>

// A string literal of the game's code that names an asset.
struct AssetLiteral {
    std::string file;
    int line = 0;
    std::string path;
};

// Walks C++ sources and picks out the string literals that end in an asset extension. Comments
// are skipped; printf patterns ("%d", "%s", ...) and bare extensions (".png") are left out,
// since their names are only known at run time.
class AssetLiteralCollector {
public:
    static const std::vector<std::string>& extensions();
    static bool isAssetName(const std::string& literal);
    // Every .cpp and .h file under `dir`, in path order.
    static std::vector<AssetLiteral> collect(const std::string& dir);
    static std::vector<AssetLiteral> collectFromSource(const std::string& text, const std::string& file);
};
