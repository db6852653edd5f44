#include "family/Lees_Jpeg.h"

#include "family/Open_Best.h"

#include <QTransform>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <jpeglib.h>
#include <jerror.h>
#include <libexif/exif-data.h>
#include <memory>
#include <unistd.h>

namespace {

// The bounds below limit the work a file asks for, not the time this
// machine takes, so that a photograph is shown or refused alike on every
// machine. libjpeg-turbo's own fuzzers skip pictures over 1 megapixel and
// stop progressive files at 100 scans (TJPARAM_SCANLIMIT, counted in a
// progress monitor as here); a viewer of scans and camera photographs
// needs more pixels, so the scans are also bounded by their product with
// the pixels.
const qint64 MAX_BEST = qint64(256) << 20;
const unsigned long long MAX_PIXL = 100000000ULL;
// Encoders write at most a dozen or so scans (libjpeg's progression: 10;
// Photoshop: 3 to 5); more is a file made to keep the decoder busy.
const int MAX_SCAN = 100;
// Each scan of a progressive file passes over every block of the picture,
// whatever the DCT scale: a 100-megapixel photograph may have 16 scans, a
// 40-megapixel one 40.
const unsigned long long MAX_WERK = 1600000000ULL;
// Enough for a progressive 40-megapixel photograph with full-colour
// chroma; a small file claiming a giant progressive or CMYK picture needs
// far more and is refused before libjpeg allocates it.
const long MAX_GEHE = 256L << 20;
// Only a last guard: the bounds above keep every file well inside it; the
// largest photograph takes about 1.2 s here, so a machine fifteen times
// slower still shows it.
const qint64 MAX_TIJD_NS = 20000000000LL;

qint64 Cpu_Ns()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The state of one decode that libjpeg's callbacks reach through
// client_data; plain data only, as longjmp passes over it.
struct Jpeg_Werk {
    jpeg_source_mgr bron;
    int fd;
    qint64 gelezen;
    Jpeg_Eind eind; // other than Goed: no picture at all, not even a part of one
    const std::atomic_bool *stop;
    qint64 begn_ns;
    JOCTET buf[1 << 16];
};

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

void Weig(j_common_ptr cinfo, Jpeg_Eind eind = Jpeg_Eind::Fout)
{
    static_cast<Jpeg_Werk *>(cinfo->client_data)->eind = eind;
    Fout_Exit(cinfo);
}

void Bron_Init(j_decompress_ptr) {}
void Bron_Eind(j_decompress_ptr) {}

// Reads the file in pieces and never more than MAX_BEST bytes, whatever
// size the file claims; its end is a (warned) end of picture, as in
// libjpeg's own file source.
boolean Bron_Vul(j_decompress_ptr cinfo)
{
    auto *werk = static_cast<Jpeg_Werk *>(cinfo->client_data);
    ssize_t n;
    do
        n = ::read(werk->fd, werk->buf, sizeof werk->buf);
    while (n < 0 && errno == EINTR);
    if (n > 0) {
        werk->gelezen += n;
        if (werk->gelezen > MAX_BEST)
            Weig(reinterpret_cast<j_common_ptr>(cinfo));
    } else {
        if (werk->gelezen == 0)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        werk->buf[0] = 0xFF;
        werk->buf[1] = JPEG_EOI;
        n = 2;
    }
    cinfo->src->next_input_byte = werk->buf;
    cinfo->src->bytes_in_buffer = size_t(n);
    return TRUE;
}

void Bron_Sla(j_decompress_ptr cinfo, long n)
{
    if (n <= 0)
        return;
    while (n > long(cinfo->src->bytes_in_buffer)) {
        n -= long(cinfo->src->bytes_in_buffer);
        Bron_Vul(cinfo);
    }
    cinfo->src->next_input_byte += n;
    cinfo->src->bytes_in_buffer -= size_t(n);
}

// Called by libjpeg between rows and scans: stops a file of too many scans
// (each a pass over the whole picture), a decode that is no longer wanted,
// and, as a last guard, one that costs more than its time.
void Prog_Test(j_common_ptr cinfo)
{
    auto *dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    const auto *werk = static_cast<const Jpeg_Werk *>(cinfo->client_data);
    const auto scan = static_cast<unsigned long long>(qMax(0, dinfo->input_scan_number));
    if (scan > MAX_SCAN
        || scan * dinfo->image_width * dinfo->image_height > MAX_WERK)
        Weig(cinfo);
    if (werk->stop && werk->stop->load(std::memory_order_relaxed))
        Weig(cinfo, Jpeg_Eind::Stop);
    if (Cpu_Ns() - werk->begn_ns > MAX_TIJD_NS)
        Weig(cinfo, Jpeg_Eind::Tijd);
}

// The orientation (1 to 8) in an EXIF block; 1 when there is none.
int Exif_Orie(const JOCTET *data, unsigned lang)
{
    ExifData *exif = exif_data_new_from_data(data, lang);
    if (!exif)
        return 1;
    int orie = 1;
    const ExifEntry *item = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (item && item->format == EXIF_FORMAT_SHORT && item->components >= 1 && item->size >= 2)
        orie = exif_get_short(item->data, exif_data_get_byte_order(exif));
    exif_data_unref(exif);
    return orie >= 1 && orie <= 8 ? orie : 1;
}

int Jpeg_Orie(j_decompress_ptr cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6
            && std::memcmp(m->data, "Exif\0\0", 6) == 0)
            return Exif_Orie(m->data, m->data_length);
    return 1;
}

// Where the decoded rows and the header's facts go; owned by the caller so
// that no C++ object lives in the frame that longjmp leaves.
struct Jpeg_Doel {
    QImage beel;
    int orie = 1;
    int bree = 0, hoog = 0; // as shown, after the orientation
};

uchar *Maak_Beel(Jpeg_Doel *doel, int bree, int hoog)
{
    doel->beel = QImage(bree, hoog, QImage::Format_RGB888);
    if (doel->beel.isNull())
        return nullptr;
    // Grey where the file ends early; without QPainter, which worker
    // threads may not count on.
    std::memset(doel->beel.bits(), 128, size_t(doel->beel.sizeInBytes()));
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

// Reads the header and, unless bl_kop, decodes the picture at 1/deel.
// Returns the number of rows decoded (0 after the header alone); -1 when
// not even the header could be read.
int Deco(Jpeg_Werk *werk, int deel, Jpeg_Doel *doel, bool bl_kop)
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
    cinfo.client_data = werk;
    cinfo.mem->max_memory_to_use = MAX_GEHE;
    prog.progress_monitor = Prog_Test;
    cinfo.progress = &prog;
    werk->bron.init_source = Bron_Init;
    werk->bron.fill_input_buffer = Bron_Vul;
    werk->bron.skip_input_data = Bron_Sla;
    werk->bron.resync_to_restart = jpeg_resync_to_restart;
    werk->bron.term_source = Bron_Eind;
    werk->bron.next_input_byte = nullptr;
    werk->bron.bytes_in_buffer = 0;
    cinfo.src = &werk->bron;
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    if (static_cast<unsigned long long>(cinfo.image_width) * cinfo.image_height > MAX_PIXL)
        Weig(reinterpret_cast<j_common_ptr>(&cinfo));
    doel->orie = Jpeg_Orie(&cinfo);
    const bool bl_kant = doel->orie >= 5; // turned a quarter
    doel->bree = int(bl_kant ? cinfo.image_height : cinfo.image_width);
    doel->hoog = int(bl_kant ? cinfo.image_width : cinfo.image_height);
    if (bl_kop) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }

    const bool bl_cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = bl_cmyk ? JCS_CMYK : JCS_RGB;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.scale_num = 1;
    cinfo.scale_denom = unsigned(deel);
    jpeg_start_decompress(&cinfo);

    uchar *bits = Maak_Beel(doel, int(cinfo.output_width), int(cinfo.output_height));
    if (!bits)
        Weig(reinterpret_cast<j_common_ptr>(&cinfo));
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

// Turns the picture as its EXIF orientation says: first mirrored and/or
// flipped, then a quarter turn clockwise for the orientations 5 to 8.
QImage Zet_Orie(const QImage &beel, int orie)
{
    const bool spie = orie == 2 || orie == 3 || orie == 7 || orie == 8;
    const bool keer = orie == 3 || orie == 4 || orie == 5 || orie == 8;
    QImage uit = spie || keer ? beel.mirrored(spie, keer) : beel;
    if (orie >= 5)
        uit = uit.transformed(QTransform().rotate(90));
    return uit;
}

// The regular file at pad, opened as Open_Best_Fd opens it, and no larger
// than a photograph can be; -1 for anything else.
class Best_Fd
{
public:
    explicit Best_Fd(const QString &pad)
    {
        QString fout;
        qint64 grot = 0;
        m_fd = Open_Best_Fd(pad, fout, &grot);
        if (m_fd >= 0 && grot > MAX_BEST) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Best_Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Best_Fd(const Best_Fd &) = delete;
    Best_Fd &operator=(const Best_Fd &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// Opens the file and runs Deco; other than Goed when nothing usable came
// of it.
Jpeg_Eind Lees(const QString &pad, int deel, const std::atomic_bool *stop, bool bl_kop,
               Jpeg_Doel &doel)
{
    const Best_Fd best(pad);
    if (best.fd() < 0)
        return Jpeg_Eind::Fout;
    auto werk = std::make_unique<Jpeg_Werk>();
    werk->fd = best.fd();
    werk->gelezen = 0;
    werk->eind = Jpeg_Eind::Goed;
    werk->stop = stop;
    werk->begn_ns = Cpu_Ns();
    const int rij = Deco(werk.get(), deel, &doel, bl_kop);
    if (werk->eind != Jpeg_Eind::Goed)
        return werk->eind;
    return (bl_kop ? rij == 0 : rij > 0) ? Jpeg_Eind::Goed : Jpeg_Eind::Fout;
}

} // namespace

int Kies_Deel(QSize beel, QSize doel, qreal dpr)
{
    const qint64 bree = qint64(std::ceil(doel.width() * dpr));
    const qint64 hoog = qint64(std::ceil(doel.height() * dpr));
    for (int deel : {8, 4, 2})
        if ((beel.width() + deel - 1) / deel >= bree && (beel.height() + deel - 1) / deel >= hoog)
            return deel;
    return 1;
}

QSize Jpeg_Maat(const QString &pad)
{
    Jpeg_Doel doel;
    if (Lees(pad, 1, nullptr, true, doel) != Jpeg_Eind::Goed)
        return QSize();
    return QSize(doel.bree, doel.hoog);
}

QImage Lees_Jpeg(const QString &pad, int deel, const std::atomic_bool *stop, Jpeg_Eind *eind)
{
    if (deel != 1 && deel != 2 && deel != 4 && deel != 8)
        deel = 1;
    Jpeg_Doel doel;
    const Jpeg_Eind uit = Lees(pad, deel, stop, false, doel);
    if (eind)
        *eind = uit;
    if (uit != Jpeg_Eind::Goed)
        return QImage();
    return Zet_Orie(doel.beel, doel.orie);
}
