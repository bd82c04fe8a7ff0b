/*
 * Turns a picture into PNG or JPEG bytes held in a string. PNG goes through cairo, which hands its
 * output to a callback piece by piece. JPEG first has the pixels repacked as plain RGB, then goes
 * through libjpeg, whose fatal errors come back by a long jump and end as a false return. Both
 * encoders report failure to their caller as std::runtime_error.
 */
#include "bake/Encoders.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace bake {

namespace {

// The closure is the std::string being filled; cairo may call this many times for one picture.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The manager must stay the first member: libjpeg only knows a pointer to it, and onJpegFault
// casts that back to the whole struct.
struct JpegFault {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires error_exit not to return, hence the jump back into compress.
void onJpegFault(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFault*>(info->err)->jump, 1);
}

/// Runs the encoder; false when libjpeg gave up. Kept apart so that nothing with a destructor lives
/// across the long jump.
bool compress(const Picture& picture, int quality, const std::vector<unsigned char>& rgb, unsigned char** out,
              unsigned long* size) {
    // Zeroed, so that destroying it is valid even when creation itself fails.
    jpeg_compress_struct info{};
    JpegFault fault{};
    info.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = onJpegFault;
    // Set before the first libjpeg call that can fail, as the jump needs a live target.
    if (setjmp(fault.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also overwrite
    // other settings, so quality, restarts and the rest come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // A restart marker after every row of blocks lets a large picture be decoded in bands at once.
    info.restart_in_rows = 1;
    info.write_JFIF_header = TRUE;
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width()) * 3;
    while (info.next_scanline < info.image_height) {
        // libjpeg takes a non-const row pointer but only reads from it; next_scanline is advanced
        // by the write call.
        auto* line = const_cast<unsigned char*>(rgb.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::string encodePng(const Picture& picture) {
    std::string bytes;
    if (cairo_surface_write_to_png_stream(picture.surface(), appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return bytes;
}

std::string encodeJpeg(const Picture& picture, int quality) {
    // Premultiplied colour is already the colour over black.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(picture.width()) * picture.height() * 3);
    std::size_t at = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* pixels = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            // Each cast keeps the low byte, so 0x80402010 gives 0x40, 0x20, 0x10 and the alpha is
            // dropped.
            rgb[at++] = static_cast<unsigned char>(pixels[x] >> 16);
            rgb[at++] = static_cast<unsigned char>(pixels[x] >> 8);
            rgb[at++] = static_cast<unsigned char>(pixels[x]);
        }
    }
    // Null and zero tell jpeg_mem_dest to allocate the buffer itself, with malloc.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool done = compress(picture, quality, rgb, &out, &size);
    std::string bytes;
    if (done) {
        bytes.assign(reinterpret_cast<const char*>(out), size);
    }
    std::free(out);
    if (!done) {
        throw std::runtime_error("cannot encode a JPEG");
    }
    return bytes;
}

}  // namespace bake
