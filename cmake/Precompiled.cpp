// The translation unit that the shared Qt precompiled header is built with.
