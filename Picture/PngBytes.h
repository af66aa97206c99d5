#pragma once

#include <string>

#include "Graph3d/Raster.h"

// The image as a PNG file's bytes, 8-bit RGB, its pixel data stored
// uncompressed (deflate's stored blocks): no compression library, and the
// same bytes on every platform.
std::string PngBytes(const Raster& image);

// Base64 (RFC 4648), for a data: address.
std::string Base64(const std::string& bytes);
