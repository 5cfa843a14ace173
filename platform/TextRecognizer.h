#pragma once

#include "foundation/CancellationToken.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <exception>
#include <optional>

// Boxes of recognized text are normalized to the image: 0 ... 1 on both axes, origin at the lower
// left, y growing upwards (x() is the left edge, y() the lower edge, y() + height() the upper).
struct RecognizedText {
    QString string;
    float confidence = 0; // 0 ... 1
};

// One word of a line: its UTF-16 range in the line's string and its own box.
struct RecognizedWord {
    qsizetype start = 0;
    qsizetype length = 0;
    QRectF boundingBox;
};

// One line of text the recognizer found, in the recognizer's reading order.
struct TextObservation {
    QRectF boundingBox;
    // The best reading of the line; Tesseract gives one per line.
    std::optional<RecognizedText> topCandidate;
    QList<RecognizedWord> words;
};

enum class TextRecognitionLevel { fast, accurate };

// What to recognize and how. Languages are BCP-47 tags of supportedRecognitionLanguages().
// Language correction uses the language data's word lists. Tesseract has no automatic language
// detection: with several languages it weighs each word against all of them, which is the nearest
// it offers, and automaticallyDetectsLanguage changes nothing.
struct TextRecognitionRequest {
    TextRecognitionLevel recognitionLevel = TextRecognitionLevel::accurate;
    QStringList recognitionLanguages;
    bool usesLanguageCorrection = true;
    bool automaticallyDetectsLanguage = false;
};

// The recognizer failed: no usable language data for the languages asked for, or the engine
// could not read the image. what() is the user-facing description in the interface language, as
// every error of the system gives its own; detail() says in English what failed (the languages),
// for diagnostics only.
class TextRecognitionError : public std::exception {
public:
    enum class Kind { languageData, failed };

    TextRecognitionError(Kind kind, QString detail);
    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    // The user-facing message from the string table.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

// Text recognition over Tesseract 5 (LSTM). Engines are kept in a pool per language set and level:
// a call takes an idle engine (or starts one, which costs a fraction of a second) and gives it
// back afterwards, so every thread works on an engine of its own and calls from many threads are
// safe. The accurate level reads the image at full resolution with the word lists on; the fast
// level reads a large image at reduced resolution, without word lists.
class TextRecognizer {
public:
    // The tags of the installed language data, in a fixed order ("en-US" first), the same for
    // both levels. Asked of the data folder once per process.
    static QStringList supportedRecognitionLanguages(TextRecognitionLevel level);

    // The lines of text of one image. Throws TextRecognitionError when no engine can be started
    // for the languages, CancelledError when the token is cancelled.
    static QList<TextObservation> perform(const TextRecognitionRequest& request, const QImage& image,
                                          const CancellationToken& cancel = CancellationToken::none());

    // Where Tesseract looks for its data: TESSDATA_PREFIX when set, else the first existing folder
    // of those Tesseract is built for; empty when there is none.
    static QString dataFolder();

    // The fixed map between BCP-47 tags and Tesseract's language names ("de-DE" <-> "deu").
    static QString tesseractLanguage(const QString& tag);
    static QString tagForTesseractLanguage(const QString& language);

    // Frees the engines no call is using (memory pressure, tests).
    static void releaseIdleEngines();

    // Called on the recognizing thread, often, while a recognition makes headway: for a watchdog
    // that must tell a long page from a stuck one. Set it before the first recognition; it must
    // be cheap and safe on any thread. An empty function removes it.
    static void setProgressObserver(std::function<void()> observer);
};
