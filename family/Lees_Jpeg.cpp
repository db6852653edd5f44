#include "family/Lees_Jpeg.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace {

const qint64 MAX_BEST = qint64(256) << 20;
const unsigned long long MAX_PIXL = 100000000ULL;
const int MAX_SCAN = 500;

struct Jpeg_Fout {
    jpeg_error_mgr pub;
    jmp_buf jmp;
};

// libjpeg's own handler ends the process; this one returns to Deco.
void Fout_Exit(j_common_ptr cinfo)
{
    longjmp(reinterpret_cast<Jpeg_Fout *>(cinfo->err)->jmp, 1);
}

void Fout_Stil(j_common_ptr) {}

// A progressive file may hold thousands of tiny scans, each a pass over
// the whole picture: stop it early.
void Prog_Scan(j_common_ptr cinfo)
{
    auto *dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->progressive_mode && dinfo->input_scan_number > MAX_SCAN)
        Fout_Exit(cinfo);
}

// Where the decoded rows go; owned by the caller so that no C++ object
// lives in the frame that longjmp leaves.
struct Jpeg_Doel {
    QImage beel;
};

uchar *Maak_Beel(Jpeg_Doel *doel, int bree, int hoog)
{
    doel->beel = QImage(bree, hoog, QImage::Format_RGB888);
    if (doel->beel.isNull())
        return nullptr;
    doel->beel.fill(QColor(128, 128, 128));
    return doel->beel.bits();
}

// Adobe writes CMYK inverted; libjpeg leaves the conversion to us.
void Cmyk_Rgb(const JSAMPLE *cmyk, uchar *rgb, JDIMENSION bree, bool inv)
{
    for (JDIMENSION x = 0; x < bree; ++x, cmyk += 4, rgb += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inv) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        rgb[0] = uchar(c * k / 255);
        rgb[1] = uchar(m * k / 255);
        rgb[2] = uchar(y * k / 255);
    }
}

// Returns the number of rows decoded; -1 when nothing could be decoded.
int Deco(const uchar *data, unsigned long lang, int deel, Jpeg_Doel *doel)
{
    jpeg_decompress_struct cinfo;
    Jpeg_Fout fout;
    jpeg_progress_mgr prog;
    volatile int rij = -1;
    volatile bool bl_geld = false;

    cinfo.err = jpeg_std_error(&fout.pub);
    fout.pub.error_exit = Fout_Exit;
    fout.pub.output_message = Fout_Stil;
    if (setjmp(fout.jmp)) {
        if (bl_geld)
            jpeg_destroy_decompress(&cinfo);
        return rij;
    }
    jpeg_create_decompress(&cinfo);
    bl_geld = true;
    prog.progress_monitor = Prog_Scan;
    cinfo.progress = &prog;
    jpeg_mem_src(&cinfo, data, lang);
    jpeg_read_header(&cinfo, TRUE);
    if (static_cast<unsigned long long>(cinfo.image_width) * cinfo.image_height > MAX_PIXL)
        Fout_Exit(reinterpret_cast<j_common_ptr>(&cinfo));

    const bool bl_cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = bl_cmyk ? JCS_CMYK : JCS_RGB;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(deel);
    jpeg_start_decompress(&cinfo);

    uchar *bits = Maak_Beel(doel, int(cinfo.output_width), int(cinfo.output_height));
    if (!bits)
        Fout_Exit(reinterpret_cast<j_common_ptr>(&cinfo));
    const qsizetype stap = doel->beel.bytesPerLine();
    JSAMPARRAY cmyk = bl_cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                            JPOOL_IMAGE, cinfo.output_width * 4, 1)
                              : nullptr;
    rij = 0;
    while (cinfo.output_scanline < cinfo.output_height) {
        uchar *doel_rij = bits + stap * qsizetype(cinfo.output_scanline);
        if (bl_cmyk) {
            jpeg_read_scanlines(&cinfo, cmyk, 1);
            Cmyk_Rgb(cmyk[0], doel_rij, cinfo.output_width, cinfo.saw_Adobe_marker);
        } else {
            JSAMPROW rijen[1] = {doel_rij};
            jpeg_read_scanlines(&cinfo, rijen, 1);
        }
        rij = int(cinfo.output_scanline);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return rij;
}

} // namespace

QImage Lees_Jpeg(const QString &pad, int deel)
{
    if (deel != 1 && deel != 2 && deel != 4 && deel != 8)
        deel = 1;
    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MAX_BEST)
        return QImage();
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return QImage();
    Jpeg_Doel doel;
    const int rij = Deco(reinterpret_cast<const uchar *>(data.constData()),
                         static_cast<unsigned long>(data.size()), deel, &doel);
    return rij > 0 ? doel.beel : QImage();
}
