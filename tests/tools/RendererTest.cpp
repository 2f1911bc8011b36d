// The renderer on tiny files: formats, settings by name and id, clear errors, never a partial output.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sndfile.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/render/AudioFile.h"
#include "tools/render/Renderer.h"

using Kelvorn::Render::AudioData;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vt-render-test-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        AudioData tiny;
        tiny.channels = 1;
        tiny.sampleRate = 44100;
        tiny.samples.assign(441, 0.0);
        tiny.samples[0] = 0.5;  // one click
        std::string error;
        ASSERT_TRUE(Kelvorn::Render::writeAudioFile(path("in.wav"), tiny, error)) << error;
    }
    void TearDown() override {
        for (const std::string& name : files()) std::remove(path(name).c_str());
        rmdir(dir.c_str());
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* entry = readdir(d))
                if (entry->d_name[0] != '.') names.push_back(entry->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    int render(std::vector<std::string> args) {
        args.insert(args.begin(), {"--bundle", VT_BUNDLE_BINARY, "--quiet"});
        out.str("");
        err.str("");
        return Kelvorn::Render::runRenderer(args, out, err, false);
    }

    std::string dir;
    std::ostringstream out, err;
};

TEST_F(RendererTest, RendersTinyFileInEachFormatAndPrecision) {
    const std::vector<std::vector<std::string>> runs = {
        {"--set", "Delay Time=0.01", "--set", "21=0.5", "--tail", "0.5"},
        {"--64", "--set", "mix=1", "--block", "7"},
        {"--preset", "light flanger", "--set", "Processing Mode=0"},
    };
    const char* outputs[] = {"out.wav", "out.flac", "out.aiff"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::vector<std::string> args = runs[i];
        args.push_back(path("in.wav"));
        args.push_back(path(outputs[i]));
        ASSERT_EQ(render(args), 0) << err.str();
        AudioData rendered;
        std::string error;
        ASSERT_TRUE(Kelvorn::Render::readAudioFile(path(outputs[i]), rendered, error)) << error;
        EXPECT_EQ(rendered.channels, 2);
        EXPECT_EQ(rendered.sampleRate, 44100);
        EXPECT_EQ(rendered.frames(), i == 0 ? 441 + 22050 : 441);
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"in.wav", "out.aiff", "out.flac", "out.wav"})) << "no leftovers";
}

TEST_F(RendererTest, BadRequestsFailClearlyAndLeaveTheOutputAlone) {
    {
        std::ofstream keep(path("out.wav"));
        keep << "earlier render";
    }
    {
        std::ofstream text(path("notes.txt"));
        text << "not audio";
    }
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string in = path("in.wav"), out = path("out.wav");
    const Case cases[] = {
        {{"--set", "Delay Tim=0.5", in, out}, 1, "unknown parameter \"Delay Tim\""},
        {{"--set", "Delay Time=1.5", in, out}, 1, "must be a number from 0 to 1"},
        {{"--set", "Delay Time=half", in, out}, 1, "must be a number from 0 to 1"},
        {{"--preset", "No Such Preset", in, out}, 1, "no factory or user preset is named"},
        {{path("missing.wav"), out}, 1, "cannot read"},
        {{path("notes.txt"), out}, 1, "cannot read"},
        {{in, path("out.mp3")}, 1, "name it .wav, .flac or .aiff"},
        {{"--bundle", path("nowhere.vst3"), in, out}, 1, "cannot load"},
        {{in}, 2, "need an input and an output file"},
        {{"--block", "0", in, out}, 2, "--block"},
        {{"--frobnicate", in, out}, 2, "unknown option"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(render(c.args), c.status) << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    std::ifstream kept(out);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "earlier render");
    EXPECT_EQ(files(), (std::vector<std::string>{"in.wav", "notes.txt", "out.wav"}));
}

TEST_F(RendererTest, DemoInputIsStereoAndTheSameEveryTime) {
    ASSERT_EQ(render({"--make-demo-input", path("a.wav")}), 0) << err.str();
    ASSERT_EQ(render({"--make-demo-input", path("b.wav")}), 0) << err.str();
    std::ifstream a(path("a.wav"), std::ios::binary), b(path("b.wav"), std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(a)), {}), bytesB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(bytesA, bytesB);
    AudioData demo;
    std::string error;
    ASSERT_TRUE(Kelvorn::Render::readAudioFile(path("a.wav"), demo, error));
    EXPECT_EQ(demo.channels, 2);
    EXPECT_GT(demo.frames(), 48000);
}

}  // namespace
