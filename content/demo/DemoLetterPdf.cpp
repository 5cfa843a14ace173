#include "content/demo/DemoContent.h"

#include "content/demo/DemoBuild.h"
#include "content/demo/DemoWorte.h"
#include "content/demo/PdfWithoutInfo.h"

#include "foundation/CoreLog.h"
#include "foundation/Text.h"

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>


#include <atomic>
#include <memory>
#include <mutex>

// A demo letter drawn with cairo's PDF surface and Pango: every text is one PangoLayoutLine set
// at its baseline (y measured from the bottom, as PDF user space does: y' = 842 − y on cairo's
// top-down page). Text is set with pango_layout_set_text, never as markup, so "R&D <b>" is drawn
// as it stands. cairo writes a producer and a creation date; a qpdf pass drops the document
// information and gives the file an identifier computed from its content, so one document and
// code always give the same bytes.
namespace DemoContent {
namespace {

constexpr double pageWidth = 595;
constexpr double pageHeight = 842;

struct Colour {
    double r, g, b;
};
constexpr Colour accent { 0.05, 0.58, 0.53 };
constexpr Colour textColour { 0.1, 0.1, 0.12 };
constexpr Colour secondary { 0.4, 0.4, 0.42 };
constexpr Colour rule { 0.88, 0.88, 0.88 };

const QString category = QStringLiteral("DEMO PDF");

// Logs a kind of failure the first time it happens in the process.
void logOnce(std::atomic<bool>& done, const QString& message)
{
    if (!done.exchange(true))
        CoreLog::write(category, message);
}

// The interface font: Noto Sans, with the face of the letter's script named after it so that
// fontconfig's fallback never picks another installed font for those letters. Without Noto Sans
// the generic "sans-serif" stands in its place (logged once).
QString fontFamilies(QStringView language)
{
    static const bool haveNotoSans = [] {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans"));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* found = FcFontList(nullptr, pattern, objects);
        const bool present = found && found->nfont > 0;
        if (found)
            FcFontSetDestroy(found);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return present;
    }();
    static std::atomic<bool> logged { false };
    QString families = QStringLiteral("Noto Sans");
    if (!haveNotoSans) {
        logOnce(logged, QStringLiteral("Noto Sans is not installed (fonts-noto-core); demo letters use sans-serif"));
        families = QStringLiteral("sans-serif");
    }
    // TrueType faces for Chinese, Japanese and Korean: cairo subsets them to a few kilobytes,
    // where the CFF faces of Noto Sans CJK would make a letter of a megabyte.
    static const struct {
        const char* language;
        const char* face;
    } scriptFaces[] = {
        { "ar", "Noto Sans Arabic" }, { "hi", "Noto Sans Devanagari" }, { "th", "Noto Sans Thai" },
        { "zh", "WenQuanYi Micro Hei" }, { "ja", "IPAGothic" },         { "ko", "NanumGothic" },
    };
    for (const auto& entry : scriptFaces) {
        if (language == QLatin1String(entry.language))
            return families + QStringLiteral(", ") + QLatin1String(entry.face);
    }
    return families;
}

// The letter's fixed words and date form for a language code.
struct LetterWords {
    QString address;
    QString recipient;
    QString place;
    QString greeting;
    QString terms;
    QString dateLocale;
    std::optional<QString> datePattern;
    QString language;   // two letters, for Pango and the choice of face
};

LetterWords wordsFor(QStringView code)
{
    if (Unicode::lowercased(code).startsWith(QLatin1String("de"))) {
        const DemoWorte* german = germanWorte();
        const DemoWorte& w = german ? *german : DemoWorte::en();
        return { w.pdfAbsenderAdresse, w.pdfEmpfaenger, w.pdfOrt, w.pdfGruss, w.pdfBedingungen,
                 QStringLiteral("de_DE"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("de") };
    }
    const DemoWorte w = DemoWorte::worte(code).value_or(DemoWorte::en());
    return { w.pdfAbsenderAdresse, w.pdfEmpfaenger, w.pdfOrt, w.pdfGruss, w.pdfBedingungen,
             w.gebiet, std::nullopt, w.gebiet.left(2) };
}

// The Pango font map of the calling thread: font maps are not shared between threads, and one
// kept for the thread's life spares every letter the loading of its faces.
PangoFontMap* threadFontMap()
{
    struct Held {
        PangoFontMap* map = pango_cairo_font_map_new();
        ~Held() { g_object_unref(map); }
    };
    thread_local Held held;
    return held.map;
}

class Page {
public:
    Page(cairo_t* cr, PangoContext* context, const QString& families) : m_cr(cr), m_context(context), m_families(families.toUtf8()) {}

    void band(const Colour& colour, double x, double y, double width, double height)
    {
        cairo_set_source_rgb(m_cr, colour.r, colour.g, colour.b);
        cairo_rectangle(m_cr, x, pageHeight - y - height, width, height);
        cairo_fill(m_cr);
    }

    // One line of text with the left end of its baseline at (x, y).
    void text(const QString& text, bool bold, double size, const Colour& colour, double x, double y)
    {
        PangoLayout* layout = pango_layout_new(m_context);
        PangoFontDescription* font = pango_font_description_from_string(m_families.constData());
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        // One paragraph whatever the text holds, drawn as one line.
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        const QByteArray utf8 = text.toUtf8();
        pango_layout_set_text(layout, utf8.constData(), int(utf8.size()));
        m_unknownGlyphs += pango_layout_get_unknown_glyphs_count(layout);
        if (PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0)) {
            cairo_set_source_rgb(m_cr, colour.r, colour.g, colour.b);
            cairo_move_to(m_cr, x, pageHeight - y);
            pango_cairo_show_layout_line(m_cr, line);
        }
        g_object_unref(layout);
    }

    int unknownGlyphs() const { return m_unknownGlyphs; }

private:
    cairo_t* m_cr;
    PangoContext* m_context;
    QByteArray m_families;
    int m_unknownGlyphs = 0;
};

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<QByteArray*>(closure)->append(reinterpret_cast<const char*>(data), qsizetype(length));
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

LetterPdf letterPdf(const DemoDocument& document, QStringView languageCode)
{
    static std::atomic<bool> surfaceFailed { false };
    static std::atomic<bool> passFailed { false };

    const LetterWords words = wordsFor(languageCode);
    const QString date = formatter(words.dateLocale, words.datePattern, DateStyle::longStyle).text(document.letterDate);

    // One letter is drawn at a time in the process. cairo, Pango and fontconfig each guard their
    // own state, but letters drawn on several threads at once came out now and then with a face
    // replaced by cairo's fallback font, or crashed in FreeType, while the same letters drawn one
    // after another never did. The date and the qpdf pass stay outside the lock.
    static std::mutex drawing;
    std::unique_lock<std::mutex> drawingLock(drawing);
    QByteArray drawn;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendTo, &drawn, pageWidth, pageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_font_map_create_context(threadFontMap());
    pango_context_set_language(context, pango_language_from_string(words.language.toUtf8().constData()));
    Page page(cr, context, fontFamilies(words.language));

    // Page 1: the letter.
    page.band(accent, 0, 834, pageWidth, 8);
    page.text(document.sender, true, 17, accent, 60, 785);
    page.text(words.address, false, 9, secondary, 60, 769);
    page.text(words.place + date, false, 10, secondary, 400, 790);
    page.text(words.recipient, false, 10, secondary, 60, 702);
    page.text(document.title, true, 20, textColour, 60, 636);
    double cursor = 240;   // measured down from the top edge
    for (const QString& line : document.lines) {
        page.text(line, false, 12, textColour, 60, pageHeight - cursor - 12);
        page.band(rule, 60, pageHeight - cursor - 22, 475, 0.6);
        cursor += 34;
    }
    page.text(words.greeting, false, 11, textColour, 60, pageHeight - cursor - 30 - 11);
    page.text(document.sender, true, 11, textColour, 60, pageHeight - cursor - 48 - 11);

    // Page 2: the sender's terms.
    if (document.secondPage) {
        cairo_show_page(cr);
        page.band(accent, 0, 834, pageWidth, 8);
        page.text(document.sender + words.terms, true, 12, accent, 60, 790);
        double cursor2 = 100;
        for (qsizetype m = 0; m < document.secondPage->size(); ++m) {
            const bool first = m == 0;
            const double size = first ? 15 : 12;
            page.text(document.secondPage->at(m), first, size, textColour, 60, pageHeight - cursor2 - size);
            cursor2 += first ? 40 : 28;
        }
    }

    const cairo_status_t drawStatus = cairo_status(cr);
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    // A drawing error leaves the surface sound but stops every later operation on the context:
    // such a file would lack what came after the error, so it counts as a failure too.
    const cairo_status_t status = drawStatus != CAIRO_STATUS_SUCCESS ? drawStatus : cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    drawingLock.unlock();
    if (status != CAIRO_STATUS_SUCCESS) {
        logOnce(surfaceFailed, QStringLiteral("a demo letter could not be drawn: ") + QString::fromUtf8(cairo_status_to_string(status)));
        return { QByteArray(), page.unknownGlyphs() };
    }
    std::optional<QByteArray> bytes = withoutInfo(drawn);
    if (!bytes) {
        logOnce(passFailed, QStringLiteral("a demo letter could not be finished: qpdf cannot rewrite cairo's file"));
        return { QByteArray(), page.unknownGlyphs() };
    }
    return { *bytes, page.unknownGlyphs() };
}

QByteArray pdf(const DemoDocument& document, QStringView languageCode)
{
    return letterPdf(document, languageCode).bytes;
}

} // namespace DemoContent
