#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/anim/AnimationCache.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

// Own namespace: other test folders have helpers of the same names, and two different
// classes of one name in one program break each other.
namespace rendertest {

// Files written for one test in a directory of its own, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("quillon_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }

    std::string file(const std::string& name) const { return (path_ / name).string(); }

    std::string write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = path_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    // Just enough of a PNG for the size to be read from its header, ending as a whole one does.
    std::string writePngHeader(const std::string& name, int width, int height) const {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (int v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char((v >> shift) & 0xff));
        bytes += std::string("\x08\x06\0\0\0", 5);
        bytes += std::string("\0\0\0\0", 4);  // the header's check sum, unchecked here
        bytes += std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);  // the end a whole file has
        return write(name, bytes);
    }

private:
    std::filesystem::path path_;
};

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture() { old_ = eng::Log::setSink([this](const std::string& l) { lines.push_back(l); }); }
    ~LogCapture() { eng::Log::setSink(old_); }
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    eng::Log::Sink old_;
};

// A backend that keeps every command it is given.
class RecordingRenderer : public eng::Renderer {
public:
    bool drawsPixels() const override { return true; }
    std::vector<eng::DrawCommand> commands;

protected:
    void onBeginFrame(const eng::Color4B&) override { commands.clear(); }
    void execute(const eng::DrawCommand& c) override { commands.push_back(c); }
};

}  // namespace rendertest

// The engine fixture plus empty texture, frame and animation caches.
class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetCaches();
        savedSearchPaths_ = eng::FileUtils::getInstance()->getSearchPaths();
    }
    void TearDown() override {
        resetCaches();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        EngineFixture::TearDown();
    }
    static void resetCaches() {
        eng::AnimationCache::destroyInstance();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
    }

private:
    std::vector<std::string> savedSearchPaths_;
};

namespace rendertest {

// A sheet plist around the given "frames" entries, in the given format.
inline std::string sheetPlist(const std::string& frames, int format, const std::string& textureFile) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n" + frames +
           "</dict>\n<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>" + textureFile + "</string></dict>\n</dict></plist>\n";
}

}  // namespace rendertest

using namespace rendertest;
