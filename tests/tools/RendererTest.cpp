// The renderer on tiny files: formats, settings by name and id, clear errors, never a partial output.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sndfile.h>
#include <stdlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/render/AudioFile.h"
#include "tools/render/Renderer.h"

using Kelvorn::Render::AudioData;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vt-render-test-XXXXXX";
        // mkdtemp replaces XXXXXX in place, so pattern is a writable array rather than a string
        // literal.
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        AudioData tiny;
        tiny.channels = 1;
        tiny.sampleRate = 44100;
        tiny.samples.assign(441, 0.0);
        tiny.samples[0] = 0.5; // one click
        std::string error;
        // The input every test shares: 441 mono frames at 44100 Hz, 10 ms with one click.
        ASSERT_TRUE(Kelvorn::Render::writeAudioFile(path("in.wav"), tiny, error)) << error;
    }
    // Removes the whole folder, including the links and outputs the tests make.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const std::string& name) const { return dir + "/" + name; }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        // Names starting with '.' are skipped, which drops . and .. and any hidden file; the list
        // is sorted because readdir order is unspecified, so tests can compare it whole.
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* entry = readdir(d))
                if (entry->d_name[0] != '.')
                    names.push_back(entry->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    int render(std::vector<std::string> args)
    {
        // Every run loads the built bundle quietly, and both streams are cleared so each check
        // sees only this run's messages.
        args.insert(args.begin(), {"--bundle", VT_BUNDLE_BINARY, "--quiet"});
        out.str("");
        err.str("");
        return Kelvorn::Render::runRenderer(args, out, err, false);
    }

    // A mono file of `frames` frames (a click, then silence) at `rate`.
    void writeClick(const std::string& name, int rate, int frames = 441)
    {
        AudioData click;
        click.channels = 1;
        click.sampleRate = rate;
        click.samples.assign(static_cast<std::size_t>(frames), 0.0);
        click.samples[0] = 0.5;
        std::string error;
        ASSERT_TRUE(Kelvorn::Render::writeAudioFile(path(name), click, error)) << error;
    }
    std::string bytesOf(const std::string& name) const
    {
        std::ifstream file(path(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), {});
    }
    long long framesOf(const std::string& name)
    {
        AudioData audio;
        std::string error;
        // EXPECT rather than ASSERT: a read failure is reported but the caller's frame comparison
        // still runs.
        EXPECT_TRUE(Kelvorn::Render::readAudioFile(path(name), audio, error)) << error;
        return audio.frames();
    }

    std::string dir;
    std::ostringstream out, err;
};

TEST_F(RendererTest, RendersTinyFileInEachFormatAndPrecision)
{
    const std::vector<std::vector<std::string>> runs = {
        {"--set", "Delay Time=0.01", "--set", "21=0.5", "--tail", "0.5"},
        {"--64", "--set", "mix=1", "--block", "7"},
        {"--preset", "light flanger", "--set", "Processing Mode=0"},
    };
    // The index i picks both the run and its output, one format per run, so both lists hold three
    // entries.
    const char* outputs[] = {"out.wav", "out.flac", "out.aiff"};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::vector<std::string> args = runs[i];
        args.push_back(path("in.wav"));
        args.push_back(path(outputs[i]));
        ASSERT_EQ(render(args), 0) << err.str();
        AudioData rendered;
        std::string error;
        ASSERT_TRUE(Kelvorn::Render::readAudioFile(path(outputs[i]), rendered, error)) << error;
        // The mono input comes out as two channels.
        EXPECT_EQ(rendered.channels, 2);
        EXPECT_EQ(rendered.sampleRate, 44100);
        // Only the first run has a tail: --tail 0.5 at 44100 Hz adds 22050 frames to the 441 input
        // frames; the others keep 441.
        EXPECT_EQ(rendered.frames(), i == 0 ? 441 + 22050 : 441);
    }
    // Only the three outputs are added, so no temporary file is left behind.
    EXPECT_EQ(files(), (std::vector<std::string>{"in.wav", "out.aiff", "out.flac", "out.wav"})) << "no leftovers";
}

TEST_F(RendererTest, BadRequestsFailClearlyAndLeaveTheOutputAlone)
{
    {
        // An existing output with known text, to show that no failed run below replaces or
        // truncates it.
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
    // Status 1 is for requests that cannot be carried out, status 2 for a command line that cannot
    // be parsed.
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
    // The first line is still the text written before the failed runs.
    EXPECT_EQ(content, "earlier render");
    // No out.mp3 and no partial file from any failed run.
    EXPECT_EQ(files(), (std::vector<std::string>{"in.wav", "notes.txt", "out.wav"}));
}

TEST_F(RendererTest, DemoInputIsStereoAndTheSameEveryTime)
{
    ASSERT_EQ(render({"--make-demo-input", path("a.wav")}), 0) << err.str();
    // Two separate runs compared byte for byte show the demo input is the same every time.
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

TEST_F(RendererTest, OutputsThatNameTheInputAreRefusedAndTheInputKept)
{
    const std::string original = bytesOf("in.wav");
    ASSERT_EQ(symlink(path("in.wav").c_str(), path("alias.wav").c_str()), 0);
    ASSERT_EQ(link(path("in.wav").c_str(), path("hard.wav").c_str()), 0);
    // The input spelled four ways: plainly, through ./, through a symbolic link and through a hard
    // link; each must be refused.
    for (const std::string& output : {path("in.wav"), dir + "/./in.wav", path("alias.wav"), path("hard.wav")}) {
        EXPECT_EQ(render({path("in.wav"), output}), 1) << output;
        EXPECT_NE(err.str().find("it is the input file"), std::string::npos) << err.str();
    }
    // The input is byte for byte what it was before the refused runs.
    EXPECT_EQ(bytesOf("in.wav"), original);
}

TEST_F(RendererTest, ReplacedOutputsKeepTheirPermissionsAndLinks)
{
    {
        std::ofstream earlier(path("kept.wav"));
        earlier << "earlier render";
    }
    ASSERT_EQ(chmod(path("kept.wav").c_str(), 0640), 0);
    ASSERT_EQ(render({path("in.wav"), path("kept.wav")}), 0) << err.str();
    struct stat st {};
    ASSERT_EQ(stat(path("kept.wav").c_str(), &st), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(framesOf("kept.wav"), 441);

    // A link to a file, and a link to a file not there yet: the link stays and its target gets the audio.
    ASSERT_EQ(symlink("kept.wav", path("link.wav").c_str()), 0);
    // The target later.wav resolves from the link's folder and does not exist yet; the render must
    // create it through the link.
    ASSERT_EQ(symlink("later.wav", path("dangling.wav").c_str()), 0);
    for (const char* name : {"link.wav", "dangling.wav"}) {
        ASSERT_EQ(render({"--tail", "0.1", path("in.wav"), path(name)}), 0) << err.str();
        struct stat linkStat {};
        ASSERT_EQ(lstat(path(name).c_str(), &linkStat), 0);
        EXPECT_TRUE(S_ISLNK(linkStat.st_mode)) << name;
    }
    // kept.wav, reached through link.wav, now holds 441 frames plus 0.1 s × 44100 = 4410 frames of
    // tail.
    EXPECT_EQ(framesOf("kept.wav"), 441 + 4410);
    EXPECT_EQ(framesOf("later.wav"), 441 + 4410);
    // later.wav is the only new name, so writing through the links left no stray file.
    EXPECT_EQ(files(), (std::vector<std::string>{"dangling.wav", "in.wav", "kept.wav", "later.wav", "link.wav"}));
}

TEST_F(RendererTest, AnOutputNameAsLongAsTheFileSystemAllowsWorks)
{
    const std::string name = std::string(250, 'n') + ".wav"; // 254 bytes
    ASSERT_EQ(render({path("in.wav"), path(name)}), 0) << err.str();
    EXPECT_EQ(framesOf(name), 441);
    // The long name is the only new entry, so no extra file is left beside it.
    EXPECT_EQ(files(), (std::vector<std::string>{"in.wav", name}));
}

TEST_F(RendererTest, RatesTheEffectCannotRunAtAreRefusedNamingTheWorkingRates)
{
    const struct {
        int rate;
        bool works;
    } cases[] = {{8000, false}, {22050, false}, {44099, false},  {44100, true},
                 {96000, true}, {384000, true}, {384001, false}, {768000, false}};
    for (const auto& c : cases) {
        writeClick("rate.wav", c.rate);
        EXPECT_EQ(render({path("rate.wav"), path("rate-out.wav")}), c.works ? 0 : 1) << c.rate << ": " << err.str();
        if (!c.works) {
            EXPECT_NE(err.str().find("works at 44100 to 384000 Hz"), std::string::npos) << err.str();
        }
        // Removed so a refused case is never judged by a file an earlier case left.
        std::filesystem::remove(path("rate-out.wav"));
    }
}

TEST_F(RendererTest, FlacRefusesRatesItsHeaderCannotCarryBeforeAnythingIsWritten)
{
    Kelvorn::Render::AudioWriter writer;
    std::string error;
    EXPECT_FALSE(writer.open(path("high.flac"), 2, 700000, error));
    // 700000 is over the 655350 limit, and files() below shows the failed open created nothing.
    EXPECT_NE(error.find("FLAC holds at most 655350 Hz"), std::string::npos) << error;
    EXPECT_EQ(files(), (std::vector<std::string>{"in.wav"}));
    Kelvorn::Render::AudioWriter wav;
    // The same rate is accepted for WAV, so the limit applies to FLAC only.
    EXPECT_TRUE(wav.open(path("high.wav"), 2, 700000, error)) << error;
}

TEST_F(RendererTest, SetAcceptsOnlyTheEffectsParametersByNumber)
{
    const struct {
        const char* set;
        int status;
    } cases[] = {{"21=0.5", 0}, {"0=1", 0},    {"37=0", 0},    {"115=1", 0},   {"38=0.5", 1},
                 {"48=0.5", 1}, {"79=0.5", 1}, {"159=0.5", 1}, {"999=0.5", 1}, {"-1=0.5", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(render({"--set", c.set, path("in.wav"), path("set.wav")}), c.status) << c.set << ": " << err.str();
        if (c.status != 0) {
            EXPECT_NE(err.str().find("unknown parameter"), std::string::npos) << err.str();
        }
    }
}

TEST_F(RendererTest, InputsThatHoldLessThanTheirHeaderClaimsRenderWhatIsThereWithAWarning)
{
    // A WAV cut in the middle of its data.
    writeClick("long.wav", 44100, 44100);
    // Halving the size keeps the header, which still claims 44100 frames, while about half the
    // data remains; the bounds 20000 to 23000 leave room for the header bytes.
    std::filesystem::resize_file(path("long.wav"), std::filesystem::file_size(path("long.wav")) / 2);
    ASSERT_EQ(render({path("long.wav"), path("cut.wav")}), 0) << err.str();
    EXPECT_NE(err.str().find("is cut short"), std::string::npos) << err.str();
    EXPECT_GT(framesOf("cut.wav"), 20000);
    EXPECT_LT(framesOf("cut.wav"), 23000);

    // A small FLAC whose stream header claims 2^36 - 1 frames: nothing is sized from the claim.
    writeClick("claim.flac", 44100, 4410);
    std::string flac = bytesOf("claim.flac");
    // Checks the file starts with the FLAC marker before its header is edited.
    ASSERT_EQ(flac.compare(0, 4, "fLaC"), 0);
    flac[21] = static_cast<char>(flac[21] | 0x0F); // the 36-bit total sample count starts in byte 21's low nibble
    for (int i = 22; i < 26; ++i)
        flac[static_cast<std::size_t>(i)] = static_cast<char>(0xFF);
    // Written back over the original with trunc, so no old bytes remain past the end.
    std::ofstream(path("claim.flac"), std::ios::binary | std::ios::trunc) << flac;
    ASSERT_EQ(render({"--tail", "0.1", path("claim.flac"), path("claim-out.wav")}), 0) << err.str();
    EXPECT_NE(err.str().find("is cut short"), std::string::npos) << err.str();
    // The 4410 frames actually present plus 0.1 s of tail, 4410 frames at 44100 Hz.
    EXPECT_EQ(framesOf("claim-out.wav"), 4410 + 4410);
}

} // namespace
