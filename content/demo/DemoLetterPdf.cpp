#include "content/demo/DemoContent.h"

#include "content/demo/DemoBuild.h"
#include "content/demo/DemoWorte.h"
#include "content/demo/PdfWithoutInfo.h"

#include "foundation/CoreLog.h"
#include "foundation/Text.h"

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fcfreetype.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_set>
#include <vector>

// A demo letter drawn with cairo's PDF surface and Pango: every text is one PangoLayoutLine set
// at its baseline (y measured from the bottom, as PDF user space does: y' = 842 − y on cairo's
// top-down page). Text is set with pango_layout_set_text, never as markup, so "R&D <b>" is drawn
// as it stands. cairo writes a producer and a creation date; a qpdf pass drops the document
// information and gives the file an identifier computed from its content, so one document and
// code always give the same bytes. Letters may be drawn on several threads at once: each drawing
// borrows a kit of fonts no other drawing uses meanwhile (DrawingKit below).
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

// The interface font: Noto Sans. Without it the generic "sans-serif" stands in its place (logged
// once).
QString interfaceFamily()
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
    if (haveNotoSans)
        return QStringLiteral("Noto Sans");
    logOnce(logged, QStringLiteral("Noto Sans is not installed (fonts-noto-core); demo letters use sans-serif"));
    return QStringLiteral("sans-serif");
}

// The face of each script that Noto Sans lacks. TrueType faces for Chinese, Japanese and Korean:
// cairo subsets them to a few kilobytes, where the CFF faces of Noto Sans CJK would make a
// letter of a megabyte.
struct ScriptFace {
    const char* language;
    const char* face;
};
constexpr ScriptFace scriptFaces[] = {
    { "ar", "Noto Sans Arabic" }, { "hi", "Noto Sans Devanagari" }, { "th", "Noto Sans Thai" },
    { "zh", "WenQuanYi Micro Hei" }, { "ja", "IPAGothic" },         { "ko", "NanumGothic" },
};

// The interface font with the face of the letter's script named after it, so that fontconfig's
// fallback never picks another installed font for those letters.
QString fontFamilies(QStringView language)
{
    const QString families = interfaceFamily();
    for (const ScriptFace& entry : scriptFaces) {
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

// The font files the letters are drawn from: for the interface font and each script's face, at
// the regular and the bold weight, the file that the machine's fontconfig configuration matches
// (a face that is not installed gets the configuration's nearest font). Found once, in this order.
const std::vector<QByteArray>& letterFontFiles()
{
    static const std::vector<QByteArray> files = [] {
        QStringList families { interfaceFamily() };
        for (const ScriptFace& entry : scriptFaces)
            families.append(QLatin1String(entry.face));
        std::vector<QByteArray> found;
        for (const QString& family : families) {
            for (const int weight : { FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD }) {
                FcPattern* pattern = FcPatternCreate();
                FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
                FcPatternAddInteger(pattern, FC_WEIGHT, weight);
                FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
                FcDefaultSubstitute(pattern);
                FcResult result = FcResultNoMatch;
                FcPattern* match = FcFontMatch(nullptr, pattern, &result);
                FcChar8* file = nullptr;
                if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                    const QByteArray path(reinterpret_cast<const char*>(file));
                    if (std::find(found.begin(), found.end(), path) == found.end())
                        found.push_back(path);
                }
                if (match)
                    FcPatternDestroy(match);
                FcPatternDestroy(pattern);
            }
        }
        return found;
    }();
    return files;
}

// The FreeType face of a font in a letter font file, opened once for the process and never
// closed; none when FreeType cannot open it. cairo locks a face it was given around every use.
FT_Face sharedFace(const char* file, int index)
{
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static auto* faces = new std::map<std::pair<QByteArray, int>, FT_Face>;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!library && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return nullptr;
    }
    const auto key = std::make_pair(QByteArray(file), index);
    const auto known = faces->find(key);
    if (known != faces->end())
        return known->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file, index, &face) != 0)
        face = nullptr;
    faces->emplace(key, face);
    return face;
}

// What one drawing needs of its own: a Pango font map on a fontconfig configuration that holds
// the machine's rules and only the letter font files. Pango's font maps and contexts are not
// for two threads at once: a drawing takes a free kit, or makes one when none is free, and gives
// it back when done, so there are as many kits as letters were ever drawn at once.
//
// Each font of the configuration carries the process's FreeType face of its file (FC_FT_FACE),
// and cairo makes its fonts from that face instead of opening the file itself. cairo 1.16 keeps
// the faces it opens in one table and, beyond ten, closes one that another font has unlocked,
// reading that font's lock count without taking its lock: with twelve letter font files, a
// letter drawn on one thread lost the face another thread had just locked (FreeType then read
// freed memory: the crash in FT_Get_First_Char under cairo_surface_finish). A face it was given
// cairo never closes, and it locks the face around every use. Sharing the faces, the kits share
// cairo's fonts: all letters together use about 80 of cairo's scaled fonts that come and go,
// under the 256 unused ones cairo keeps, so cairo never frees one while others draw (freeing one
// while another thread evicts its glyphs deadlocks cairo 1.16). The fonts keep the files, rules
// and options they had, so the letters keep their bytes.
//
// Kits and faces live until the process ends, never destroyed at exit while a thread may draw.
class DrawingKit {
public:
    static DrawingKit* take()
    {
        {
            const std::lock_guard<std::mutex> lock(poolMutex());
            if (!freeKits().empty()) {
                DrawingKit* kit = freeKits().back();
                freeKits().pop_back();
                return kit;
            }
        }
        return make();
    }

    static void giveBack(DrawingKit* kit)
    {
        const std::lock_guard<std::mutex> lock(poolMutex());
        freeKits().push_back(kit);
    }

    PangoFontMap* fontMap() const { return m_fontMap; }

    // Keeps a font a drawing used for the kit's life, so that the cairo font face made for it is
    // never freed (cairo 1.16 unlinks a freed face from its file's faces without a lock, while
    // another kit may be making a face of the same file).
    void keep(PangoFont* font)
    {
        if (m_kept.insert(font).second)
            g_object_ref(font);
    }

private:
    DrawingKit() = default;

    static std::mutex& poolMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static std::vector<DrawingKit*>& freeKits()
    {
        static auto* kits = new std::vector<DrawingKit*>;
        return *kits;
    }

    // A new kit; none when fontconfig or Pango cannot make one.
    static DrawingKit* make()
    {
        FcConfig* config = FcInitLoadConfig();
        if (!config)
            return nullptr;
        for (const QByteArray& file : letterFontFiles())
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.constData()));
        FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
        PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        if (!fonts || !map || !PANGO_IS_FC_FONT_MAP(map)) {
            if (map)
                g_object_unref(map);
            FcConfigDestroy(config);
            return nullptr;
        }
        // The configuration is this kit's alone and not yet in use: each of its fonts gets the
        // face of its file.
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch
                || FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index) != FcResultMatch)
                continue;
            if (FT_Face face = sharedFace(reinterpret_cast<const char*>(file), index))
                FcPatternAddFTFace(fonts->fonts[i], FC_FT_FACE, face);
        }
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        FcConfigDestroy(config);
        auto* kit = new DrawingKit;
        kit->m_fontMap = map;
        return kit;
    }

    PangoFontMap* m_fontMap = nullptr;
    std::unordered_set<PangoFont*> m_kept;
};

// A kit borrowed for one drawing.
class KitLease {
public:
    KitLease() : m_kit(DrawingKit::take()) {}
    ~KitLease()
    {
        if (m_kit)
            DrawingKit::giveBack(m_kit);
    }
    KitLease(const KitLease&) = delete;
    KitLease& operator=(const KitLease&) = delete;

    DrawingKit* get() const { return m_kit; }

private:
    DrawingKit* m_kit;
};

class Page {
public:
    Page(cairo_t* cr, PangoContext* context, DrawingKit& kit, const QString& families)
        : m_cr(cr), m_context(context), m_kit(kit), m_families(families.toUtf8())
    {
    }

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
            for (GSList* run = line->runs; run; run = run->next)
                m_kit.keep(static_cast<PangoGlyphItem*>(run->data)->item->analysis.font);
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
    DrawingKit& m_kit;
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
    static std::atomic<bool> kitFailed { false };

    const LetterWords words = wordsFor(languageCode);
    const QString date = formatter(words.dateLocale, words.datePattern, DateStyle::longStyle).text(document.letterDate);

    const KitLease kit;
    if (!kit.get()) {
        logOnce(kitFailed, QStringLiteral("a demo letter could not be drawn: fontconfig, FreeType or Pango cannot load the letter fonts"));
        return {};
    }
    QByteArray drawn;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendTo, &drawn, pageWidth, pageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_font_map_create_context(kit.get()->fontMap());
    pango_context_set_language(context, pango_language_from_string(words.language.toUtf8().constData()));
    Page page(cr, context, *kit.get(), fontFamilies(words.language));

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
