#pragma once

#include "foundation/SidecarFormat.h"

#include <QString>

// The settings the processing pipeline reads for each file.
struct CoreProcessingSettings {
    SidecarFormat sidecarFormat = SidecarFormat::none;
    QString pdfPromptTemplate;       // the naming prompt; "{{DOKUMENTTEXT}}" marks the document text
    bool mayAttachImage = false;     // an image may be sent to the model
    bool canRefineOCR = false;       // recognised text may be refined by the model
    bool allowsFileChanges = true;   // files may get new names, tags and places

    bool operator==(const CoreProcessingSettings&) const = default;
};
