#pragma once

#include "extraction/BarcodeHit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What FileProcessor::analyzePDF found in PDF bytes.
struct PDFAnalysisResult {
    std::optional<QString> filename;      // absent when the caller gave the type or the model failed
    QByteArray pdfData;                   // the given bytes, or the searchable version
    QString text;                         // trimmed, never empty
    QStringList tags;
    std::optional<QString> documentType;
    QList<BarcodeHit> barcodes;
    std::optional<QString> modelNote;     // the model's error when naming failed
};

// What FileProcessor::analyzeImage found in image bytes.
struct ImageAnalysisResult {
    QString filename;
    std::optional<QString> description;
    std::optional<QString> descriptionShort;
    std::optional<QString> descriptionLong;
    QString ocrText;                      // as recognised on the device, untouched
    std::optional<QString> refinedText;
    QString textSource = QStringLiteral("vision"); // "vision", "model", "model-rejected", "model-only"
    QStringList numbersNotInOCR;
    std::optional<QString> documentType;
    QStringList tags;
    std::optional<QString> visionNote;
    QList<BarcodeHit> barcodes;
    QVariantMap metadata;
    bool namedByModel = true;
};
