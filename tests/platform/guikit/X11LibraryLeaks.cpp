// Leak checking ignores the font library's lifetime caches and the per-connection caches that cairo's
// X11 backend fills while it paints into windows (kept past the connection's close by the library).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:Kelvorn::guikit::X11PlatformFrame::present\n"
           "leak:Kelvorn::guikit::X11PlatformFrame::drawPopup\n"
           "leak:Kelvorn::guikit::X11PlatformFrame::drawTooltip\n";
}

// cairo is built without frame pointers: only the slow unwinder reaches the frames named above.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
