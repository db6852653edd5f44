/*
 * Encodes QImage pictures as JPEG through libjpeg and edits finished JPEG data at byte level.
 * Schr_Jpeg saves what Jpeg_Data returns; Jpeg_Data prepares rows in grey, RGB or CMYK and passes
 * them to Code, which runs the compressor. Met_Exif, Zet_Maat and Meer_Scans work on encoded bytes
 * and leave the compressed picture data undecoded.
 */
#include "tools/Schr_Jpeg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace {

// pub has to stay the first member: libjpeg hands back a pointer to it, and Fout_Exit casts that
// pointer to the whole struct to reach jmp.
struct Fout {
    jpeg_error_mgr pub;
    jmp_buf jmp;
};

// libjpeg's standard error_exit ends the process. This one jumps back to the setjmp in Code, which
// then returns false.
void Fout_Exit(j_common_ptr cinfo)
{
    longjmp(reinterpret_cast<Fout *>(cinfo->err)->jmp, 1);
}

// Rows are handed over ready in the colour space of the file.
bool Code(const uchar *pixl, int bree, int hoog, int stap, int comp, J_COLOR_SPACE ruimte,
          int kwal, bool bl_prog, unsigned char **uit, unsigned long *lang)
{
    jpeg_compress_struct cinfo;
    Fout fout;
    cinfo.err = jpeg_std_error(&fout.pub);
    fout.pub.error_exit = Fout_Exit;
    if (setjmp(fout.jmp)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // The caller passes uit as null, so libjpeg allocates the output buffer with malloc and the
    // caller has to free it.
    jpeg_mem_dest(&cinfo, uit, lang);
    cinfo.image_width = JDIMENSION(bree);
    cinfo.image_height = JDIMENSION(hoog);
    cinfo.input_components = comp;
    cinfo.in_color_space = ruimte;
    // Picks its defaults from in_color_space, so that must be set first; quality and progression
    // are adjusted afterwards.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kwal, TRUE);
    if (bl_prog)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rij = const_cast<uchar *>(pixl + size_t(stap) * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &rij, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QByteArray Jpeg_Data(const QImage &beel, int kwal, Jpeg_Kleur kleur, bool bl_prog)
{
    if (beel.isNull())
        return QByteArray();
    QImage bron;
    int comp = 3;
    J_COLOR_SPACE ruimte = JCS_RGB;
    std::vector<uchar> cmyk;
    const uchar *pixl = nullptr;
    int stap = 0;
    if (kleur == Jpeg_Kleur::Grijs) {
        bron = beel.convertToFormat(QImage::Format_Grayscale8);
        comp = 1;
        ruimte = JCS_GRAYSCALE;
    } else {
        bron = beel.convertToFormat(QImage::Format_RGB888);
    }
    pixl = bron.constBits();
    stap = int(bron.bytesPerLine());
    if (kleur == Jpeg_Kleur::Cmyk) {
        // Inverted CMYK behind an Adobe marker (libjpeg writes one), as
        // Photoshop stores it.
        comp = 4;
        ruimte = JCS_CMYK;
        cmyk.resize(size_t(bron.width()) * size_t(bron.height()) * 4);
        for (int y = 0; y < bron.height(); ++y) {
            const uchar *rgb = bron.constScanLine(y);
            uchar *doel = cmyk.data() + size_t(y) * size_t(bron.width()) * 4;
            for (int x = 0; x < bron.width(); ++x) {
                const int r = rgb[3 * x], g = rgb[3 * x + 1], b = rgb[3 * x + 2];
                // RGB 200, 100, 50 gives k = 55 and d = 200; the inks 0, 127 and 191 are stored
                // inverted as 255, 128 and 64, and black as 200.
                const int k = 255 - std::max({r, g, b});
                const int d = 255 - k;
                // For pure black d is 0; the test avoids dividing by it and leaves the three
                // colour inks at none, stored as 255.
                doel[4 * x] = uchar(255 - (d ? (d - r) * 255 / d : 0));
                doel[4 * x + 1] = uchar(255 - (d ? (d - g) * 255 / d : 0));
                doel[4 * x + 2] = uchar(255 - (d ? (d - b) * 255 / d : 0));
                doel[4 * x + 3] = uchar(255 - k);
            }
        }
        pixl = cmyk.data();
        stap = bron.width() * 4;
    }
    unsigned char *uit = nullptr;
    unsigned long lang = 0;
    const bool ok = Code(pixl, bron.width(), bron.height(), stap, comp, ruimte, kwal, bl_prog,
                         &uit, &lang);
    QByteArray data = ok ? QByteArray(reinterpret_cast<const char *>(uit), qsizetype(lang))
                         : QByteArray();
    // The QByteArray above holds its own copy of the bytes by now.
    std::free(uit);
    return data;
}

QByteArray Met_Exif(const QByteArray &jpeg, int orie)
{
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("II\x2a\0\x08\0\0\0", 8); // TIFF header, IFD0 at offset 8
    exif += QByteArray("\x01\0", 2);                 // one entry:
    exif += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8); // orientation, SHORT, count 1
    exif += char(orie);
    exif += QByteArray(3, '\0');                      // value padded to four bytes
    exif += QByteArray(4, '\0');                      // no next IFD
    // The segment length counts its own two bytes but not the marker: 32 bytes of exif give 34,
    // written high byte first as 00 22.
    const int lang = int(exif.size()) + 2;
    QByteArray segm("\xff\xe1", 2);
    segm += char(lang >> 8);
    segm += char(lang & 0xff);
    return jpeg.left(2) + segm + exif + jpeg.mid(2);
}

bool Schr_Jpeg(const QString &pad, const QImage &beel, int kwal, Jpeg_Kleur kleur, bool bl_prog)
{
    const QByteArray data = Jpeg_Data(beel, kwal, kleur, bl_prog);
    if (data.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile file(pad);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool Zet_Maat(QByteArray &data, int bree, int hoog)
{
    // After the marker come two bytes of length and one of precision, so the height starts at
    // offset 5 and the width at 7, high byte first. A height of 40000 is written as 9C 40.
    qsizetype sof = data.indexOf("\xff\xc0");
    if (sof < 0)
        sof = data.indexOf("\xff\xc2");
    if (sof < 0 || sof + 9 > data.size())
        return false;
    data[sof + 5] = char(hoog >> 8);
    data[sof + 6] = char(hoog & 0xff);
    data[sof + 7] = char(bree >> 8);
    data[sof + 8] = char(bree & 0xff);
    return true;
}

QByteArray Meer_Scans(const QByteArray &prog, int n)
{
    // The repeated piece runs from the last scan header up to the end marker, which is put back
    // once behind the copies.
    const qsizetype eoi = prog.lastIndexOf("\xff\xd9");
    const qsizetype sos = prog.lastIndexOf("\xff\xda");
    if (sos < 0 || eoi < sos)
        return prog;
    QByteArray uit = prog.left(eoi);
    const QByteArray scan = prog.mid(sos, eoi - sos);
    for (int i = 0; i < n; ++i)
        uit += scan;
    return uit + "\xff\xd9";
}
