#include "foundation/Zahlenleser.h"

#include "foundation/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Zahlenleser {
namespace {

// Stands for the Arabic decimal separator, a decimal point that is certain.
constexpr char marke = 'D';

int ziffer(char32_t c)
{
    if (c >= U'0' && c <= U'9') return int(c - U'0');
    if (c >= 0x0660 && c <= 0x0669) return int(c - 0x0660);
    if (c >= 0x06F0 && c <= 0x06F9) return int(c - 0x06F0);
    if (c >= 0x0966 && c <= 0x096F) return int(c - 0x0966);
    if (c >= 0xFF10 && c <= 0xFF19) return int(c - 0xFF10);
    return -1;
}

std::optional<char> dezimalzeichen(const std::string& n, const std::optional<QLocale>& gebiet)
{
    if (n.find(marke) != std::string::npos)
        return marke;
    const auto punkte = std::count(n.begin(), n.end(), '.');
    const auto kommas = std::count(n.begin(), n.end(), ',');
    if (punkte > 0 && kommas > 0)
        return n.rfind('.') > n.rfind(',') ? '.' : ',';
    if (punkte + kommas != 1)
        return std::nullopt;
    const char c = punkte == 1 ? '.' : ',';
    const size_t at = n.find(c);
    const size_t vorher = at;
    const size_t nachher = n.size() - at - 1;
    if (nachher != 3)
        return c;
    if (vorher >= 1 && vorher <= 3 && n.compare(0, at, "0") != 0) {
        // A thousands group or three decimals: only the locale can tell.
        if (gebiet && gebiet->decimalPoint() == QString(QLatin1Char(c)))
            return c;
        return std::nullopt;
    }
    return c;
}

} // namespace

std::optional<double> zahl(QStringView text, const std::optional<QLocale>& gebiet)
{
    const QString getrimmt = Unicode::trimmed(text);
    bool negativ = getrimmt.startsWith(QLatin1Char('(')) && getrimmt.endsWith(QLatin1Char(')'));
    if (getrimmt.isEmpty())
        return std::nullopt;

    const QList<char32_t> skalare = Unicode::codePoints(getrimmt);
    std::string n;
    n.reserve(size_t(skalare.size()));
    bool zifferGesehen = false;
    for (qsizetype i = 0; i < skalare.size(); ++i) {
        const char32_t c = skalare[i];
        if (const int z = ziffer(c); z >= 0) {
            n.push_back(char('0' + z));
            zifferGesehen = true;
        } else if (c == U',' || c == 0xFF0C) {
            if (zifferGesehen) n.push_back(',');
        } else if (c == U'.' || c == 0xFF0E) {
            if (zifferGesehen) n.push_back('.');
        } else if (c == 0x066B) {
            if (zifferGesehen) n.push_back(marke);
        } else if (c == U'-' || c == 0x2013 || c == 0x2212) {
            // Before the number, or as its last character: a sign. Inside it (a date): dropped.
            if (!zifferGesehen || i == skalare.size() - 1)
                negativ = true;
        }
    }
    if (!zifferGesehen)
        return std::nullopt;

    while (!n.empty() && (n.back() == '.' || n.back() == ','))
        n.pop_back();

    const std::optional<char> dezimal = dezimalzeichen(n, gebiet);
    const size_t letztes = dezimal && *dezimal != marke ? n.rfind(*dezimal) : std::string::npos;
    std::string zahltext;
    zahltext.reserve(n.size());
    bool punktGeschrieben = false;
    for (size_t i = 0; i < n.size(); ++i) {
        const char c = n[i];
        const bool punkt = c == marke || i == letztes;
        if (c >= '0' && c <= '9') {
            zahltext.push_back(c);
        } else if (punkt && !punktGeschrieben) {
            zahltext.push_back('.');
            punktGeschrieben = true;
        }
    }

    double wert = 0.0;
    const char* ende = zahltext.data() + zahltext.size();
    const auto [ptr, ec] = std::from_chars(zahltext.data(), ende, wert, std::chars_format::fixed);
    if (ec != std::errc() || ptr != ende || !std::isfinite(wert))
        return std::nullopt;
    return negativ ? -wert : wert;
}

} // namespace Zahlenleser
