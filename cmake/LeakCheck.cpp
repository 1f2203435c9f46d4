// Built into the programs of the sanitizer build only.

/// LeakSanitizer starts with the leaks of the system's libraries suppressed, and quietly, whoever runs the program.
extern "C" const char* __lsan_default_options() {
    return "suppressions='" FRETKEEP_SYSTEM_LEAKS "':print_suppressions=0";
}

/// Unloads nothing: the graphics driver would take with it the pointers to what it holds, which would then look
/// leaked, with no name of the library that it came from.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
