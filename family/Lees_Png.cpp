#include "family/Lees_Png.h"

#include <QtEndian>

#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

namespace {

// Bytes a compressed text may unpack to, and the number of texts: a
// thumbnail holds a few short ones.
const png_alloc_size_t MAX_STUK = 1 << 20;
const png_uint_32 MAX_STUKKEN = 64;

// libpng reports errors by a long jump back into the function that set it
// up, and says nothing on the terminal.
[[noreturn]] void Png_Fout(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void Png_Waar(png_structp, png_const_charp) {}

struct Png_Bron {
    const QByteArray *data;
    qsizetype plek = 0;
};

void Png_Lees(png_structp png, png_bytep uit, size_t aant)
{
    auto *bron = static_cast<Png_Bron *>(png_get_io_ptr(png));
    if (qsizetype(aant) > bron->data->size() - bron->plek)
        png_error(png, "premature end");
    std::memcpy(uit, bron->data->constData() + bron->plek, aant);
    bron->plek += qsizetype(aant);
}

void Png_Schr(png_structp png, png_bytep data, size_t aant)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data),
                                                           qsizetype(aant));
}

void Png_Spoel(png_structp) {}

void Neem_Tekst(png_structp png, png_infop info, QHash<QString, QString> &tekst)
{
    png_textp lijst = nullptr;
    int aant = 0;
    png_get_text(png, info, &lijst, &aant);
    for (int i = 0; i < aant; ++i) {
        const char *waar = lijst[i].text; // ended by a NUL
        tekst.insert(QString::fromLatin1(lijst[i].key), lijst[i].compression >= PNG_ITXT_COMPRESSION_NONE
                                                            ? QString::fromUtf8(waar)
                                                            : QString::fromLatin1(waar));
    }
}

// The signature, then chunks up to the end chunk, each within the data.
// libpng takes the memory for a chunk as long as its header claims before
// it reads the chunk's data, even gigabytes for a file of a few bytes.
bool Stuk_Heel(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const qsizetype eind = data.size();
    if (eind < 8 || png_sig_cmp(p, 0, 8) != 0)
        return false;
    for (qsizetype i = 8; i + 12 <= eind;) {
        const quint32 lang = qFromBigEndian<quint32>(p + i);
        if (lang > quint32(eind - i - 12))
            return false;
        if (std::memcmp(p + i + 4, "IEND", 4) == 0)
            return true;
        i += 12 + qsizetype(lang);
    }
    return false;
}

// Everything that lives across the long jump is set up before it.
struct Png_Lees_Staat {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Png_Bron bron;
    QImage beel;
    std::vector<png_bytep> rijen;
    ~Png_Lees_Staat() { png_destroy_read_struct(&png, &info, nullptr); }
};

} // namespace

bool Lees_Png(const QByteArray &data, int max_zijde, QImage &beel, QHash<QString, QString> &tekst)
{
    beel = QImage();
    tekst.clear();
    if (!Stuk_Heel(data))
        return false;
    Png_Lees_Staat st;
    st.bron.data = &data;
    st.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Png_Fout, Png_Waar);
    if (!st.png)
        return false;
    st.info = png_create_info_struct(st.png);
    if (!st.info)
        return false;
    if (setjmp(png_jmpbuf(st.png))) {
        st.beel = QImage();
        return false;
    }
    png_set_read_fn(st.png, &st.bron, Png_Lees);
    png_set_user_limits(st.png, png_uint_32(max_zijde), png_uint_32(max_zijde));
    // Bounds on what a compressed text may unpack to and on the number of
    // texts.
    png_set_chunk_malloc_max(st.png, MAX_STUK);
    png_set_chunk_cache_max(st.png, MAX_STUKKEN);
    // The checksums over the pixels are not worked out: they took a third
    // of reading a thumbnail, and what makes a thumbnail valid are its
    // texts, whose checksums are checked (a damaged text is dropped, and
    // the thumbnail made anew). Damaged pixels show as such; the data is
    // still checked against its structure throughout.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    png_set_crc_action(st.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#else
    png_set_crc_action(st.png, PNG_CRC_QUIET_USE, PNG_CRC_DEFAULT);
#endif
    png_set_option(st.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(st.png, st.info);
    const int kleur = png_get_color_type(st.png, st.info);
    png_set_expand(st.png); // palette, grey of few bits, transparency entries
    png_set_strip_16(st.png);
    png_set_strip_alpha(st.png);
    if (kleur == PNG_COLOR_TYPE_GRAY || kleur == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(st.png);
    png_set_interlace_handling(st.png);
    png_read_update_info(st.png, st.info);
    const int bree = int(png_get_image_width(st.png, st.info));
    const int hoog = int(png_get_image_height(st.png, st.info));
    if (png_get_rowbytes(st.png, st.info) != size_t(bree) * 3)
        return false;
    st.beel = QImage(bree, hoog, QImage::Format_RGB888);
    if (st.beel.isNull())
        return false;
    st.rijen.resize(size_t(hoog));
    for (int y = 0; y < hoog; ++y)
        st.rijen[size_t(y)] = st.beel.scanLine(y);
    png_read_image(st.png, st.rijen.data());
    png_read_end(st.png, st.info);
    Neem_Tekst(st.png, st.info, tekst);
    beel = st.beel;
    return true;
}

namespace {

struct Png_Schr_Staat {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QByteArray uit;
    QImage rgb;
    std::vector<png_text> tekst;
    ~Png_Schr_Staat() { png_destroy_write_struct(&png, &info); }
};

} // namespace

QByteArray Png_Data(const QImage &beel, const QList<QPair<QByteArray, QByteArray>> &tekst)
{
    if (beel.isNull())
        return QByteArray();
    Png_Schr_Staat st;
    st.rgb = beel.convertToFormat(QImage::Format_RGB888);
    for (const auto &[sleu, waar] : tekst) {
        png_text t{};
        t.compression = PNG_TEXT_COMPRESSION_NONE;
        t.key = const_cast<char *>(sleu.constData());
        t.text = const_cast<char *>(waar.constData());
        t.text_length = size_t(waar.size());
        st.tekst.push_back(t);
    }
    st.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Png_Fout, Png_Waar);
    if (!st.png)
        return QByteArray();
    st.info = png_create_info_struct(st.png);
    if (!st.info)
        return QByteArray();
    if (setjmp(png_jmpbuf(st.png)))
        return QByteArray();
    png_set_write_fn(st.png, &st.uit, Png_Schr, Png_Spoel);
    png_set_compression_level(st.png, 0);
    png_set_filter(st.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(st.png, st.info, png_uint_32(st.rgb.width()), png_uint_32(st.rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_text(st.png, st.info, st.tekst.data(), int(st.tekst.size()));
    png_write_info(st.png, st.info);
    for (int y = 0; y < st.rgb.height(); ++y)
        png_write_row(st.png, st.rgb.constScanLine(y));
    png_write_end(st.png, st.info);
    return st.uit;
}
