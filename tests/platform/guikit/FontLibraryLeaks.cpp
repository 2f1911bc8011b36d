// Leak checking ignores the font library's process-wide caches, which it keeps until exit by design.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
