// A one-line progress bar for long renders on a terminal.
#pragma once

#include <ostream>
#include <string>

namespace Kelvorn::Render {

class ProgressBar {
public:
    // Draws nothing unless enabled (a terminal, a long file and no --quiet).
    ProgressBar(std::ostream& stream, long long total, bool enabled) : out(stream), total(total), enabled(enabled) {}

    void update(long long done)
    {
        if (!enabled || total <= 0)
            return;
        const int percent = static_cast<int>(done * 100 / total);
        if (percent == shown)
            return;
        shown = percent;
        constexpr int kWidth = 40;
        const int filled = percent * kWidth / 100;
        out << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
            << std::string(static_cast<std::size_t>(kWidth - filled), ' ') << "] " << percent << "%" << std::flush;
    }
    void finish()
    {
        if (enabled && shown >= 0)
            out << "\n" << std::flush;
    }

private:
    std::ostream& out;
    long long total;
    bool enabled;
    int shown = -1;
};

} // namespace Kelvorn::Render
