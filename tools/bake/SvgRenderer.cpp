/*
 * Parses SVG text with librsvg and then draws it through cairo, measures it, or just checks that
 * it can be read. Each call opens a handle of its own and keeps nothing afterwards. GErrors are
 * turned into std::runtime_error.
 */
#include "bake/SvgRenderer.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bake {

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Takes over the error: the message is copied before the error is freed.
std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown fault";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

Handle open(std::string_view svg, const std::filesystem::path& base) {
    // The stream borrows the bytes without copying them. That holds because the load below is
    // synchronous and done before svg can go away.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
    GFile* baseFile = g_file_new_for_path(base.c_str());
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, baseFile, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    // Released before the result is checked, so a failed load leaks neither object.
    g_object_unref(baseFile);
    g_object_unref(stream);
    if (handle == nullptr) {
        throw std::runtime_error("the SVG cannot be read: " + takeMessage(error));
    }
    return Handle(handle);
}

}  // namespace

Picture SvgRenderer::render(std::string_view svg, const std::filesystem::path& base, int width, int height) {
    Handle handle = open(svg, base);
    Picture picture(width, height);
    cairo_t* cr = cairo_create(picture.surface());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    // Destroyed before the check, so the throw below does not leak it.
    cairo_destroy(cr);
    if (!drawn) {
        throw std::runtime_error("the SVG cannot be drawn: " + takeMessage(error));
    }
    // Makes cairo finish pending drawing before anyone reads the pixels directly.
    cairo_surface_flush(picture.surface());
    return picture;
}

std::optional<std::pair<double, double>> SvgRenderer::intrinsicSize(std::string_view svg,
                                                                    const std::filesystem::path& base) {
    Handle handle = open(svg, base);
    double width = 0;
    double height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) && width > 0 && height > 0) {
        return std::pair{width, height};
    }
    // Sizes in percent have no pixel value, so the viewBox steps in: a width of 100% with the
    // viewBox "0 0 24 24" gives 24 by 24.
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength w;
    RsvgLength h;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
    if (hasViewBox && box.width > 0 && box.height > 0) {
        return std::pair{box.width, box.height};
    }
    return std::nullopt;
}

void SvgRenderer::read(std::string_view svg, const std::filesystem::path& base) {
    // The handle is dropped at once; only the throw on bad input matters.
    open(svg, base);
}

std::string SvgRenderer::version() {
    return std::to_string(LIBRSVG_MAJOR_VERSION) + "." + std::to_string(LIBRSVG_MINOR_VERSION) + "." +
           std::to_string(LIBRSVG_MICRO_VERSION) + "/" + cairo_version_string();
}

}  // namespace bake
