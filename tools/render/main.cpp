// vt-render: renders an audio file through the Vantor Tavine bundle (see --help).
#include <unistd.h>

#include <iostream>

#include "tools/render/Renderer.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return Kelvorn::Render::runRenderer(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
