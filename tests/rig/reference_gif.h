#pragma once

#include <functional>

#include "platform/engine/render/bitmap.h"

/// The colour of a place, counted from the upper left corner, in one frame of an animation.
using FramePainter = std::function<Engine::Color32(int frame, int x, int y)>;

/// An animation as gifsicle writes it with those options. A frame has at most 256 colours, and starts out with a table
/// of its own; a colour without alpha is transparent.
Bytes MakeGif(int frames, int width, int height, const FramePainter& paint, std::string_view gifsicleOptions);

/// The frames as giflib decodes them, each drawn over the one before.
std::vector<Engine::Bitmap> DecodeWithGiflib(ByteView file);
