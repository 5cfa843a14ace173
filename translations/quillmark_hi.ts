<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>“%@” अभी वैकल्पिक प्रकार है और यह भूमिका खो देगा।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>## Addressee
Class teacher and class.
## Absence
Who, on which day or days, and the reason in one short sentence.
No medical detail – the school does not need it.
## Missed work
One sentence saying it will be made up.
## Closing
Sign-off with the parent&apos;s name.</source>
        <translation>## प्राप्तकर्ता
कक्षा शिक्षक और कक्षा।
## अनुपस्थिति
कौन, किस दिन या किन दिनों, और कारण एक छोटे वाक्य में।
कोई चिकित्सा विवरण नहीं – स्कूल को इसकी ज़रूरत नहीं है।
## छूटा हुआ काम
एक वाक्य कि इसे पूरा कर लिया जाएगा।
## समापन
अभिभावक के नाम के साथ अभिवादन।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>## Headline
Concrete, no teaser.
## Lead
Two or three sentences: what the reader gets out of it.
## Body
Two to four sections with their own subheadings.
## Example
One real example – it beats three explanations.
## Closing
What to do with it now.</source>
        <translation>## शीर्षक
ठोस, कोई लुभावना चारा नहीं।
## परिचय
दो या तीन वाक्य: पाठक को इससे क्या मिलेगा।
## मुख्य भाग
अपने उपशीर्षकों के साथ दो से चार खंड।
## उदाहरण
एक असली उदाहरण – यह तीन व्याख्याओं से बेहतर है।
## समापन
अब इसके साथ क्या करना है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>## Reference
Which invoice, which date, which amount.
## Status
What was due when, and that it is still open.
## Request
New deadline, account, what happens after it passes.
## Closing
Friendly, no threats – and the note in case payment crossed in the mail.</source>
        <translation>## संदर्भ
कौन-सा चालान, कौन-सी तारीख़, कितनी राशि।
## स्थिति
क्या कब देय था, और कि यह अब भी बकाया है।
## अनुरोध
नई समय-सीमा, खाता, उसके बीत जाने पर क्या होगा।
## समापन
विनम्र, बिना धमकी के – और यह टिप्पणी कि भुगतान इस पत्र के साथ-साथ हो गया हो तो।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>## Sender and recipient
Who is invoicing whom, with address.
## Invoice number and date
Number, invoice date, service period.
## Items
One line per item: description, quantity, unit price, total.
## Total
Net, VAT, gross.
## Payment
Payment term, account, reference.</source>
        <translation>## प्रेषक और प्राप्तकर्ता
कौन किसे चालान भेज रहा है, पते के साथ।
## चालान संख्या और तारीख़
संख्या, चालान की तारीख़, सेवा अवधि।
## मदें
हर मद के लिए एक पंक्ति: विवरण, मात्रा, इकाई मूल्य, कुल।
## कुल
शुद्ध राशि, कर, सकल राशि।
## भुगतान
भुगतान की शर्त, खाता, संदर्भ।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>## Subject
One line saying what this is about.
## Opening
Salutation and the reason for writing.
## Body
The matter itself, one thought per paragraph.
## Request
What should happen, and by when.
## Closing
Sign-off and enclosures.</source>
        <translation>## विषय
एक पंक्ति जो बताए कि बात किस बारे में है।
## आरंभ
संबोधन और पत्र लिखने का कारण।
## मुख्य भाग
असली बात, हर अनुच्छेद में एक विचार।
## अनुरोध
क्या होना चाहिए, और कब तक।
## समापन
अभिवादन और संलग्नक।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>## Subject
What is being applied for, with a reference number if there is one.
## Application
One sentence: what is applied for, from when.
## Reason
Why – the facts that matter for the decision.
## Enclosures
What is attached as evidence.
## Closing
Sign-off, and ask for written notice.</source>
        <translation>## विषय
किस चीज़ के लिए आवेदन है, संदर्भ संख्या हो तो उसके साथ।
## आवेदन
एक वाक्य: किस चीज़ के लिए, कब से।
## कारण
क्यों – निर्णय के लिए महत्वपूर्ण तथ्य।
## संलग्नक
प्रमाण के रूप में क्या संलग्न है।
## समापन
अभिवादन, और लिखित सूचना का अनुरोध।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>## Subject
What is being cancelled, with contract or customer number.
## Cancellation
One sentence: the contract is cancelled, as of which date.
## Date
The date it should end – and the fallback &quot;at the next possible date&quot;.
## Confirmation
Ask for written confirmation naming the end date.
## Closing
Sign-off, and what happens to direct debits.</source>
        <translation>## विषय
क्या रद्द किया जा रहा है, अनुबंध या ग्राहक संख्या के साथ।
## रद्दीकरण
एक वाक्य: अनुबंध किस तारीख़ से रद्द किया जाता है।
## तारीख़
वह तारीख़ जब इसे समाप्त होना चाहिए – और अन्यथा &quot;अगली संभव तारीख़ पर&quot;।
## पुष्टि
समाप्ति की तारीख़ बताने वाली लिखित पुष्टि माँगें।
## समापन
अभिवादन, और स्वचालित भुगतानों का क्या होगा।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>## Subject
What is being offered, in one sentence.
## Scope
What is included – and what is not.
## Price
Items with prices, net and gross.
## Schedule
When it starts, how long it takes.
## Validity
How long the quote stands, what happens next.</source>
        <translation>## विषय
क्या पेश किया जा रहा है, एक वाक्य में।
## दायरा
क्या शामिल है – और क्या नहीं।
## मूल्य
मूल्यों के साथ मदें, कर सहित और रहित।
## समय-सारिणी
कब शुरू होगा, कितना समय लगेगा।
## वैधता
कोटेशन कब तक मान्य है, आगे क्या होगा।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>## Subject
Which decision or bill, with its reference and date.
## Objection
One sentence: objection is lodged, within the deadline.
## Grounds
What is wrong, point by point – facts, not annoyance.
## Request
What should happen instead.
## Closing
Ask for confirmation of receipt; name enclosures.</source>
        <translation>## विषय
कौन-सा निर्णय या बिल, उसके संदर्भ और तारीख़ के साथ।
## आपत्ति
एक वाक्य: समय-सीमा के भीतर आपत्ति दर्ज की जाती है।
## आधार
क्या ग़लत है, बिंदुवार – तथ्य, झुँझलाहट नहीं।
## अनुरोध
इसके बजाय क्या होना चाहिए।
## समापन
प्राप्ति की पुष्टि माँगें; संलग्नकों के नाम लिखें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>## Subject
Which flat, which defect.
## The defect
What exactly, in which room, since when – and what it prevents.
## Request
Repair, with a date by which it should be done.
## Access
When someone can come in.
## Closing
Sign-off; name photos as enclosures.</source>
        <translation>## विषय
कौन-सा मकान, कौन-सी ख़राबी।
## ख़राबी
ठीक-ठीक क्या, किस कमरे में, कब से – और इससे क्या रुकता है।
## अनुरोध
मरम्मत, उस तारीख़ के साथ जब तक यह हो जानी चाहिए।
## प्रवेश
कोई कब अंदर आ सकता है।
## समापन
अभिवादन; तस्वीरों को संलग्नक के रूप में लिखें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%2$@ में से %1$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>%1$d फ़ाइलें सफलतापूर्वक प्रोसेस हुईं, %2$d विफल रहीं। विवरण के लिए लॉग देखें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%2$d में से %1$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%2$d में से %1$d, %3$d विफल</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>%1$d वीडियो फ़्रेम – %2$d से अधिक होने पर मेमोरी और समय काफ़ी बढ़ जाते हैं; यदि यह कंप्यूटर संघर्ष कर रहा हो तो “frames” कम करें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>“%2$@” की %1$lld फ़ाइलों (सबफ़ोल्डर सहित) का नाम बदला जाएगा और टैग लगाए जाएँगे। इसे आसानी से पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>“%2$@” की %1$lld फ़ाइलों का नाम बदला जाएगा और टैग लगाए जाएँगे। इसे आसानी से पूर्ववत नहीं किया जा सकता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>%@ गणना किया गया</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@ ऐसी फ़ाइल नहीं है जिसे Quillmark पढ़ता है – छोड़ दी गई।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>फ़ाइल का नाम बदलने के लिए %@ को इस फ़ोल्डर में लिखने की अनुमति चाहिए। कृपया “खोलें” से पुष्टि करें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>%d फ़ाइलों को नाम दिया गया। अब उनसे सवाल पूछें? Corvellan उन्हें चैट वाले खोजने योग्य ज्ञान भंडार में बदल देता है – पूरी तरह स्थानीय रूप से।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>%d फ़ाइलें प्रोसेस हो रही हैं…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>फ़ाइल मैनेजर से %d फ़ाइलें प्राप्त हुईं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>%d फ़ाइलें सफलतापूर्वक प्रोसेस हुईं।</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>%d मॉडल मिले।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld पंक्तियाँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ कीवर्ड</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ टैग</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>1 फ़ाइल सफलतापूर्वक प्रोसेस हुई।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. फ़ाइलें छोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. AI उन्हें पढ़ता है</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. फ़ाइलें व्यवस्थित हो जाती हैं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>क्षतिग्रस्त सेटिंग्स फ़ाइल की प्रति नहीं रखी जा सकती।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>दस्तावेज़ प्रकार केवल उसके कीवर्ड से पहचाना जाता है: ऐप उन्हें भाषा मॉडल द्वारा बताए गए दस्तावेज़ प्रकार से मिलाता है। कम से कम एक आवश्यक है — कीवर्ड के बिना यह प्रकार कभी नहीं पहचाना जाता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>सौ इनवॉइस, एक तालिका।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>सौ इनवॉइस, एक तालिका। हर इनवॉइस के फ़ील्ड कॉलम में, योग और Excel में निर्यात।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>चैट वाला ज्ञान भंडार: अपने दस्तावेज़ों से सवाल पूछें, स्रोत सहित उत्तर पाएँ – सब कुछ आपके कंप्यूटर पर।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>FileMaker, स्क्रिप्ट और ऑटोमेशन के लिए एक स्थानीय HTTP इंटरफ़ेस।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>त्वरित कमांड एक सहेजा गया निर्देश है। चैट में /नाम लिखें, चाहें तो उसके बाद एक प्रश्न: निर्देश मॉडल को प्रॉम्प्ट के अतिरिक्त भाग के रूप में जाता है, और प्रश्न वह है जिसे खोज ढूँढती है। प्रश्न न हो तो निर्देश ही प्रश्न होता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>त्वरित कमांड एक सहेजा गया निर्देश है। चैट में /नाम लिखें, चाहें तो उसके बाद एक प्रश्न: निर्देश मॉडल को प्रॉम्प्ट के अतिरिक्त भाग के रूप में जाता है, और प्रश्न वह है जिसे खोज ढूँढती है। प्रश्न न हो तो निर्देश ही प्रश्न होता है। एक ही नाम होने पर ज्ञान भंडार की त्वरित कमांड वैश्विक कमांड पर भारी पड़ती है। अंतर्निहित क्रिया, त्वरित कमांड नहीं: /compact बातचीत को संक्षिप्त करता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>एक स्कैन फ़ोल्डर: इस फ़ोल्डर में नई आने वाली फ़ाइलों का नाम अपने-आप बदला जाता है और टैग लगाए जाते हैं – दस्तावेज़ स्कैनर के लक्ष्य फ़ोल्डर के रूप में आदर्श। फ़ोल्डर चुनते समय उसमें पहले से मौजूद फ़ाइलें जस की तस रहती हैं; सबफ़ोल्डर केवल तभी जब आप उन्हें शामिल करें। प्रोसेसिंग तब तक रुकती है जब तक फ़ाइल पूरी तरह लिखी न जाए। ऐप बंद रहते हुए आई फ़ाइलें अगली बार खुलने पर ली जाती हैं – लॉगिन पर शुरू होना चालू करें ताकि जब भी आप लॉग इन हों, फ़ोल्डर पर निगरानी बनी रहे।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>सर्वर से सुरक्षित कनेक्शन नहीं बन सका।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>AI मॉडल “%1$@” पूरी तरह लोड हो गया (%2$.0f सेकंड)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>API कुंजी</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>API कुंजी (वैकल्पिक)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>API अनुरोध %1$@ को भेजा गया (मॉडल: %2$@) …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>API उत्तर प्राप्त हुआ (%d वर्ण)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API: दस्तावेज़ में %d बारकोड/QR कोड पहचाने गए।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API: चित्र में %d बारकोड/QR कोड पहचाने गए।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API: दस्तावेज़ प्रकार “%@” कॉल करने वाले ने दिया – नामकरण विश्लेषण छोड़ा गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API: कोई खोजने योग्य टेक्स्ट नहीं – टेक्स्ट पहचान (OCR) शुरू हुई …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API: टेक्स्ट पहचान पूरी हुई (%d वर्ण पहचाने गए)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API: मॉडल ने उत्तर नहीं दिया – टेक्स्ट और बारकोड बिना नाम और प्रकार के लौटाए जा रहे हैं: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API: मॉडल ने उत्तर नहीं दिया – टेक्स्ट, बारकोड और मेटाडेटा बिना नाम और विवरण के लौटाए जा रहे हैं: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>%@ के बारे में</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>Quillmark के बारे में</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>लगभग कितने शब्द?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>“%@” तक पहुँच सक्रिय नहीं की जा सकी।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>“%@” तक पहुँच दी गई और आगे के लिए सहेजी गई।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>फ़ोल्डर “%@” तक पहुँच चाहिए – चयन संवाद दिखाया जा रहा है …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>क्रियाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>दस्तावेज़ प्रकार जोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>फ़ील्ड जोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>इस समूह में फ़ील्ड जोड़ें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>त्वरित कमांड जोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>Quillmark द्वारा प्रोसेस की गई हर फ़ाइल में जोड़ा जाता है, चाहे दस्तावेज़ प्रकार कुछ भी हो – उदाहरण के लिए फ़ाइल मैनेजर में सभी को ढूँढ़ने के लिए। कई टैग को कॉमा से अलग करें। फ़ाइल के पहले से मौजूद टैग बने रहते हैं; कोई न चाहिए तो खाली छोड़ें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>इस प्रदाता को भेजे गए हर अनुरोध में जोड़ा जाता है। मॉडल, संदेश और स्ट्रीमिंग ऐप स्वयं तय करता है – इन्हें बदला नहीं जा सकता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>उन्नत चित्र और दस्तावेज़ विश्लेषण</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>किसके विरुद्ध</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>समेकन</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>फ़ाइल के सभी दस्तावेज़ प्रकार आपके प्रकारों से मेल खाते हैं – आयात करने के लिए कुछ नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>पहुँच की अनुमति दें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>अन्य प्रदाताओं को विकल्प के रूप में अनुमति दें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>इस कंप्यूटर पर पहले से है – Corvellan, Tarnwick और Pellbrook के साथ साझा। डाउनलोड की ज़रूरत नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>यह भी तय करें कि इनमें से कौन-सा दस्तावेज़ प्रकार चित्र से मेल खाता है और उसका नाम &quot;documentType&quot; में लिखें – या कोई मेल न खाए तो null: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>चित्र में जो दिख रहा है उसका तीन बार वर्णन भी करें: &quot;descriptionShort&quot; एक वाक्य में (वैकल्पिक टेक्स्ट के रूप में उपयुक्त), &quot;description&quot; दो-तीन वाक्यों में, &quot;descriptionLong&quot; एक अनुच्छेद में विस्तार से।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>निकाला गया डेटा एक अलग फ़ाइल (तथाकथित सहायक फ़ाइल) में भी सहेजें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>निगरानी वाले फ़ोल्डर के भीतर के हर फ़ोल्डर पर भी निगरानी रखें। इसे चालू करते समय सबफ़ोल्डर में पहले से मौजूद फ़ाइलें जस की तस रहती हैं। लक्ष्य फ़ोल्डर होने पर प्रोसेस की गई फ़ाइलें वहाँ भी अपना सबफ़ोल्डर बनाए रखती हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>PDF दस्तावेज़ों के लिए विश्लेषण प्रॉम्प्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>JSON में उत्तर दें: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>सवालों के जवाब</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>आवेदन</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>तब लागू होता है जब किसी अन्य दस्तावेज़ प्रकार का कीवर्ड मेल नहीं खाता। डिफ़ॉल्ट रूप से हर जगह बंद।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>किसके लिए आवेदन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>क्या शुद्ध राशि, कर और सकल राशि दी गई है, और हिसाब सही बैठता है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>क्या संबोधन और समापन मौजूद हैं?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>क्या बच्चे का नाम और कक्षा दी गई है?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>सेटिंग के अनुसार कोई [सहायक फ़ाइल](quillmark:sidecar) नहीं बनाई जाती।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>इसे किस तारीख़ से समाप्त होना चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>विवरण पूछें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>अपने दस्तावेज़ों से पूछें। स्रोत सहित उत्तर, बिना क्लाउड के।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>अपने दस्तावेज़ों से पूछें: चैट और स्रोत सहित उत्तर वाला ज्ञान भंडार – आपके कंप्यूटर पर।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>पाठक वर्ग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>औसत</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>बार</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>दस्तावेज़ों और फ़ोटो दोनों के लिए गुणवत्ता और गति का सबसे अच्छा संतुलन</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>चित्र समर्थन के बिना सबसे अच्छी टेक्स्ट गुणवत्ता – PDF और स्कैन के लिए भरोसेमंद विकल्प</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>ब्लॉग पोस्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>ऐप में अंतर्निहित – हमेशा उपलब्ध, कुछ जोड़ने की ज़रूरत नहीं:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>आपत्ति कब तक पहुँच जानी चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>इसे कब तक ठीक हो जाना चाहिए?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Camera metadata of the image:
%@</source>
        <translation>चित्र का कैमरा मेटाडेटा:
%@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>रद्द करने की अंतिम तिथि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>रद्दीकरण</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>श्रेणी</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>चार्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>जाँच</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>अभी जाँचें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>जाँच विफल: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>अपडेट जाँचें…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>अपडेट अपने-आप जाँचें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>जाँच बाकी है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>जाँच: मॉडल के लिए मसौदा %d वर्णों तक छोटा किया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>जाँच: मॉडल ने पढ़ने योग्य JSON नहीं लौटाया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>बच्चा</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>फ़ोल्डर चुनें…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>लक्ष्य फ़ोल्डर चुनें…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>एक X अक्ष और Y अक्ष के लिए कम से कम एक मान चुनें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>कम से कम एक पंक्ति आयाम चुनें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>MLX मॉडल फ़ाइलों (config.json, वेट, टोकनाइज़र) वाला फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>प्रोसेस की गई फ़ाइलों के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>निगरानी के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>अपना AI चुनें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>कक्षा</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>क्लाउड आधारित, API कुंजी आवश्यक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>कोड</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>कॉलम</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>सामान्य फ़ील्ड</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>दस्तावेज़ लिखना</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>अब तक की बातचीत संक्षिप्त करें (/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>अब तक की बातचीत को एक सारांश में संक्षिप्त करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>अब तक की बातचीत को एक सारांश में संक्षिप्त करता है, ताकि लंबी बातचीत संदर्भ विंडो में समाती रहे। पिन किए गए संदेश जैसे हैं वैसे ही रहते हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>कॉन्फ़िगर किया गया</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>प्राप्ति की संक्षिप्त पुष्टि करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>दो या तीन वाक्यों में प्राप्ति की पुष्टि करें और जल्द ही विस्तृत उत्तर देने की सूचना दें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>कनेक्शन परीक्षण रद्द किया गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>कनेक्शन परीक्षण विफल: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>कनेक्शन परीक्षण शुरू हुआ …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>कनेक्शन परीक्षण सफल।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>डेवलपर से संपर्क करें…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>कॉन्टेक्स्ट विंडो (टोकन)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>अभी भी बची फ़ाइलों के साथ जारी रखें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>अनुबंध</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>अनुबंध की समाप्ति</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>अनुबंध संख्या</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>ठेकेदार</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>कॉपी किया गया</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>तालिका कॉपी करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>Corvellan फ़ाइलिंग पर भी निगरानी रख सकता है: दस्तावेज़ तुरंत ज्ञान भंडार में पहुँचते हैं और उनसे पूछा जा सकता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>हर चित्र के लिए एक मॉडल अनुरोध लगता है और काफ़ी अधिक समय लगता है। यदि मॉडल का संस्करण पहचाने गए टेक्स्ट से बहुत अलग हो, तो उसे छोड़ दिया जाता है: गढ़े हुए टेक्स्ट से कच्चा टेक्स्ट बेहतर।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>लॉगिन पर शुरू होने की सेटिंग नहीं बदली जा सकी: %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>सर्वर से कनेक्ट नहीं हो सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>“%1$@” को लक्ष्य फ़ोल्डर में नहीं ले जाया जा सका: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>सूचना की अनुमति नहीं माँगी जा सकी: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>गिनती</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>देश</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>संरचना बनाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>चुनिंदा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>अभी उपलब्ध नहीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>कस्टम</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>ग्राहक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>ग्राहक सं.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>ग्राहक सं.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Date</source>
        <translation>तारीख</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>समय-सीमा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>तय समय-सीमा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>विनम्रता से मना करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>अनुरोध को विनम्रता से अस्वीकार करें, संक्षेप में कारण बताएँ और जहाँ संभव हो कोई विकल्प सुझाएँ।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>डिफ़ॉल्ट — तुरंत उपलब्ध, डिवाइस पर, कोई डाउनलोड नहीं। टेक्स्ट और PDF दस्तावेज़ों के लिए अनुकूलित।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>ख़राबी</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>ख़राबी की सूचना</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>दस्तावेज़ प्रकार हटाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>डाउनलोड किया गया मॉडल “%1” डिस्क से हटाएँ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>यह त्वरित कमांड हटाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>डिलीवरी समय</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>सभी का चयन हटाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>विवरण निष्कर्षण पूरा हुआ (%d फ़ील्ड)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>विवरण निष्कर्षण विफल: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>विवरण निष्कर्षण शुरू हुआ (%@) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>Veltane GmbH द्वारा विकसित</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>निदान</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>समस्या निवारण के लिए निदान: डीबग लॉग भाषा मॉडल को भेजा गया हर अनुरोध दर्ज करता है, और क्रैश रिपोर्ट Veltane तक तभी पहुँचती हैं जब आप अनुमति दें। यहाँ का कुछ भी दस्तावेज़ों के प्रोसेस होने का तरीका नहीं बदलता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>अलग फ़ील्ड – फिर से पढ़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>अंतर: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>OpenRouter के बिना सीधी पहुँच, Anthropic के OpenAI-संगत इंटरफ़ेस के ज़रिए। कुंजी %@ पर बनाएँ – उपयोग का बिल Anthropic देता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>OpenRouter के बिना सीधी पहुँच। कुंजी %@ पर बनाएँ – उपयोग का बिल OpenAI देता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>मेरे बदलाव छोड़ें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>अभी कोई वादा न करें – जो विवरण अभी भी नहीं हैं, उनके बारे में सटीक सवाल पूछें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>दस्तावेज़ नामकरण</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>दस्तावेज़ प्रकार</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>दस्तावेज़ प्रकार</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>दस्तावेज़ प्रकार: पहचान, टैग और विवरण निष्कर्षण</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>निर्यात किए गए दस्तावेज़ प्रकार: %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>दस्तावेज़ प्रकार आयात किए गए: %1$d नए, %2$d अधिलेखित, %3$d अपरिवर्तित, %4$d छोड़े गए।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>दस्तावेज़ प्रकार भाषा मॉडल की पहचान को आपके नियमों में बदलते हैं: किसी प्रकार को पहचानने वाले कीवर्ड, फ़ाइल मैनेजर में उसे मिलने वाले टैग और उससे निकाले जाने वाले फ़ील्ड। छोड़ी गई या निगरानी वाली हर फ़ाइल इस सूची से होकर गुज़रती है। यह सूची इस कंप्यूटर पर Corvellan और Tarnwick के साथ साझा है।</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>दस्तावेज़ प्रकार: न पढ़ी जा सकने वाली फ़ाइल %1$@ को बदलने से पहले %2$@ के रूप में रखा गया।</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>दस्तावेज़ प्रकार: न पढ़ी जा सकने वाली फ़ाइल %@ की प्रतिलिपि नहीं बन सकी, इसलिए उसे बदला नहीं गया।</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>दस्तावेज़ प्रकार: न पढ़ी जा सकने वाली सहेजी गई सूची की प्रतिलिपि नहीं बन सकी, इसलिए उसे बदला नहीं गया।</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>दस्तावेज़ प्रकार: न पढ़ी जा सकने वाली सहेजी गई सूची को बदलने से पहले %@ के रूप में रखा गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>क्या इसमें लिखा है कि इसके बजाय क्या होना चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>क्या इसमें लिखा है कि स्वचालित भुगतान का क्या होना चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>क्या इसमें लिखा है कि किसी को कब अंदर आने दिया जा सकता है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>क्या यह छोटा है, बिना चिकित्सा विवरण के?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>क्या अंत बताता है कि पाठक को क्या करना या याद रखना चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>क्या चालान पर संख्या है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>क्या शुरुआत पहले तीन वाक्यों में बताती है कि लेख किस बारे में है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>क्या लहजा बिना धमकी के तथ्यपरक बना रहता है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>क्या लहजा तथ्यपरक बना रहता है?</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>न भेजें</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>फिर न दिखाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>मॉडल “%1” अभी Hugging Face से डाउनलोड करें?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>अभी डाउनलोड करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>डाउनलोड आकार: %1। मॉडल स्थानीय रूप से सहेजा जाता है और पूरी तरह इसी कंप्यूटर पर चलता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>इस मॉडल का उपयोग करने के लिए इसे डाउनलोड करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>डाउनलोड किया गया</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>डाउनलोड किए गए मॉडल साझा मॉडल फ़ोल्डर में ले जाए गए – अन्य Veltane ऐप उन्हें वहाँ से बिना दोबारा डाउनलोड किए उपयोग कर सकते हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>लोकल मॉडल “%@” डाउनलोड हो रहा है …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>लोकल मॉडल का डाउनलोड विफल: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>उत्तर के आधार पर प्रश्न की भाषा में एक विनम्र जवाबी ईमेल का मसौदा लिखो। छोटा और औपचारिक, विषय पंक्ति के बिना।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>PDF या चित्रों को विंडो पर खींचें, या टास्कबार आइकन पर छोड़ें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>फ़ाइलें या फ़ोल्डर यहाँ खींचें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>दस्तावेज़ डालिए – बाकी ऐप सँभाल लेगा।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>छोड़ी गई वस्तु को फ़ाइल के रूप में नहीं पढ़ा जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>देय</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>देय तिथि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>कब से बकाया</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>आज देय</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>हर फ़ाइल को सार्थक नाम मिलता है और फ़ाइल मैनेजर में टैग लगते हैं – फ़ाइल करने के लिए तैयार।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>दस्तावेज़ प्रकार संपादित करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>प्रोजेक्ट संपादित करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>दस्तावेज़ प्रकार संपादित करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>संलग्नक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>समाप्ति तारीख़</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>%1$@ में त्रुटि: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>रसीदों का मूल्यांकन</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>निगरानी वाले फ़ोल्डर की हर फ़ाइल पहले ही प्रोसेस हो चुकी है या होने वाली है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>उदाहरण – एक क्लिक में जोड़ें:</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>दस्तावेज़ प्रकार निर्यात करें …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>अतिरिक्त पैरामीटर</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>अतिरिक्त पैरामीटर (JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>अतिरिक्त पैरामीटर उपयोग योग्य नहीं हैं: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>निष्कर्षण</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>निष्कर्षण इस दस्तावेज़ प्रकार के लिए तय किए गए फ़ील्ड हर मेल खाते दस्तावेज़ से पढ़ता है। Quillmark परिणाम को दस्तावेज़ के पास की सहायक फ़ाइल (JSON या CSV) में लिखता है – प्रारूप “फ़ाइलिंग” पृष्ठ पर चुनें। सहायक फ़ाइल के बिना निष्कर्षण नहीं चलता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>वैकल्पिक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>शुल्क</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>सर्वर से उपलब्ध मॉडल लाएँ</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>उपलब्ध मॉडल लाए जा रहे हैं: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>मॉडल लाए जा रहे हैं …</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>फ़ील्ड (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>सौ रसीदों के फ़ील्ड तालिका में, योग, Excel: Corvellan उन्हें आपके लिए पढ़ता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>हर इनवॉइस के फ़ील्ड कॉलम में, योग और Excel में निर्यात।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>फ़ाइल मिली: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>फ़ाइल नाम मान्य UTF-8 नहीं है – छोड़ा गया: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>फ़ाइल का नया नाम: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>फ़ाइल नाम पहले से सही है: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>फ़ोल्डर में पहले से मौजूद फ़ाइलें जस की तस रहती हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>फ़ाइलिंग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>टैग सेट नहीं किए जा सके: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>टैग सेट किए गए (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>समाप्त करें और सेटिंग्स खोलें…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>मकान</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>फ़ोल्डर “%@” तक पहुँच अस्वीकृत या रद्द की गई।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>फ़ोल्डर मिला – %d समर्थित फ़ाइलें (सबफ़ोल्डर सहित) मिलीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>फ़ोल्डर निगरानी बंद है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>फ़ॉर्म (कोई दस्तावेज़ प्रकार नहीं)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>फ़ॉर्म %1$d पट्टियों में बाँटा गया (%2$d × %3$d पिक्सेल)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>कब से</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>यह कब से लागू होना चाहिए?</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>सामान्य टेम्पलेट</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>शुरू करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>Corvellan को जानें…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>सकल</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>आधार</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>समूह</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>पहचाने गए टेक्स्ट को मॉडल से दोबारा पढ़वाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>स्वास्थ्य</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>लॉग छिपाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>इस सूची में सर्वोच्च गुणवत्ता – सबसे अधिक मेमोरी चाहिए और उत्तर सबसे धीमा</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>संकेत (वैकल्पिक)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>मॉडल के लिए संकेत</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>Hugging Face टोकन (वैकल्पिक)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>यदि Quillmark क्रैश हो या अटक जाए, तो अगली बार शुरू होने पर एक तकनीकी रिपोर्ट (कॉल स्टैक और सिस्टम जानकारी – दस्तावेज़ की सामग्री कभी नहीं) भेजी जाती है। आप इसे कभी भी सेटिंग्स › उन्नत में बदल सकते हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>अगर किसी संलग्नक का ज़िक्र है, तो क्या उसका नाम दिया गया है?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>यदि ऐप क्रैश हो या अटक जाए, तो अगली बार शुरू होने पर Veltane को एक तकनीकी निदान रिपोर्ट (कॉल स्टैक और सिस्टम जानकारी – दस्तावेज़ की सामग्री कभी नहीं) भेजी जाती है। इससे हमें समस्याएँ जल्दी ठीक करने में मदद मिलती है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>यदि ऐप क्रैश हो जाए, तो अगली बार शुरू होने पर Veltane को एक तकनीकी निदान रिपोर्ट (कॉल स्टैक और सिस्टम जानकारी – दस्तावेज़ की सामग्री कभी नहीं) भेजी जाती है। इससे हमें समस्याएँ जल्दी ठीक करने में मदद मिलती है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>भेजने के लिए चित्र को रूपांतरित नहीं किया जा सका – केवल OCR टेक्स्ट भेजा जा रहा है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>चित्र भाषा मॉडल को Base64 के रूप में भेजा जा रहा है (मल्टीमोडल मोड)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>चित्र पहचान</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>दस्तावेज़ प्रकार आयात करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>दस्तावेज़ प्रकार आयात करें …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>इसके अलावा, निकाले गए डेटा वाली CSV [सहायक फ़ाइलें](quillmark:sidecar) बनाई जाती हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>इसके अलावा, निकाले गए डेटा वाली JSON [सहायक फ़ाइलें](quillmark:sidecar) बनाई जाती हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>संदर्भ में फिर से शामिल करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>सबफ़ोल्डर शामिल करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>टेम्पलेट डालें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>कोई टेम्पलेट डालें, JSON संरचना वाला प्रॉम्प्ट लिखें या एक संरचना बनाएँ – फिर फ़ील्ड यहाँ दिखेंगे।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>मॉडल के लिए निर्देश, जैसे “खुले बिंदुओं से एक कार्य सूची बनाओ। क्रमांकित सूची के रूप में उत्तर दो।”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>अखंडता जाँच विफल: OCR से बना PDF पृष्ठ संख्या या आकार में मूल से अलग है। मूल फ़ाइल अपरिवर्तित है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>अखंडता जाँच: पृष्ठ %1$d अलग है (मूल %2$d×%3$d, परिणाम %4$d×%5$d)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>अमान्य API कुंजी (HTTP 401)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>चालान</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>इनवॉइस तिथि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>इनवॉइस सं.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>चालान की तारीख़</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>इनवॉइस सं.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>इनवॉइस संख्या</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>क्या बैंक खाता या भुगतान का तरीका दिया गया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>क्या मरम्मत की कोई तारीख़ दी गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>क्या डिलीवरी या शुरुआत की तारीख़ बताई गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>क्या नई समय-सीमा एक निश्चित तारीख़ के रूप में दी गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>क्या भुगतान की शर्त बताई गई है – कोई तारीख़ या दिनों की संख्या?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>अगर संदर्भ संख्या है, तो क्या वह दी गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>क्या वैधता की तारीख़ दी गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>क्या लिखित पुष्टि माँगी गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>क्या समाप्ति तारीख़ बताई गई है – या “अगली संभव तारीख़ पर”?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>क्या हर संलग्नक का नाम दिया गया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>क्या हर आधार जाँचने योग्य तथ्य है, राय नहीं?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>क्या हर छूटा हुआ दिन बताया गया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>क्या लिखा है कि यह कब से लागू होना चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>क्या लिखा है कि ख़राबी कब से है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>क्या दिखता है कि क्या शामिल नहीं है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>क्या अनुबंध या ग्राहक संख्या दी गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>क्या समय-सीमा बताई गई है, और क्या वह अब भी पूरी हो रही है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>क्या निर्णय की पहचान संदर्भ और तारीख़ से की गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>क्या मूल चालान का उल्लेख संख्या और तारीख़ के साथ है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>क्या बकाया राशि बताई गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>क्या मूल्य स्पष्ट रूप से दिया गया है, और क्या दिखता है कि यह कर सहित है या रहित?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>क्या आवेदन एक स्पष्ट वाक्य में है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>क्या अनुरोध या प्रश्न स्पष्ट रूप से, एक वाक्य में कहा गया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>क्या कमरे या मकान के हिस्से का नाम दिया गया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>क्या सेवा अवधि बताई गई है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>क्या पाठ उपशीर्षकों से बँटा हुआ है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>क्या कोई शीर्षक है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>क्या विषय पंक्ति है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>जारीकर्ता</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>इसे कभी भी दोबारा डाउनलोड किया जा सकता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>इसे कभी भी दोबारा डाउनलोड किया जा सकता है। मॉडल फ़ोल्डर इस कंप्यूटर के अन्य Veltane ऐप के साथ साझा है – वे भी यह मॉडल खो देंगे।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>प्रॉम्प्ट में JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>विंडो बंद होने पर सिस्टम ट्रे में चलते रहें (टास्कबार में कोई प्रविष्टि नहीं)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>Quillmark चलने के दौरान इस कंप्यूटर को जगाए रखें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>कीवर्ड</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>किस्म</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>ज्ञान भंडार का नाम</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>भाषा मॉडल का स्रोत</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>भाषा मॉडल</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>पिछली जाँच %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>रद्द करने का अंतिम दिन</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>लॉगिन पर Quillmark शुरू करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>अपने-आप तय करने के लिए खाली छोड़ें: जहाँ संभव हो प्रदाता से पूछा जाता है, अन्यथा ज्ञात मॉडलों की तालिका से, अन्यथा 8192।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>पत्र</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>लाइसेंस: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>रेखाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>उल्लिखित हर समय-सीमा, नोटिस अवधि और देय तिथि को, हर एक के स्रोत दस्तावेज़ के साथ, तिथि के क्रम में सूचीबद्ध करो।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>समूहों की सूची</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>टेक्स्ट की सूची</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>AI मॉडल “%@” मेमोरी में लोड हो रहा है (शुरू होने के बाद पहला उपयोग) – इसमें एक मिनट तक लग सकता है …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>AI मॉडल लोड हो रहा है – शुरू होने के बाद पहला उपयोग …</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>स्थानीय फ़ोल्डर</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>लोकल मॉडल (डिवाइस पर)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>लोकल मॉडल “%@” तैयार है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>लोकल मॉडल प्रॉम्प्ट: %d टेक्स्ट टोकन (चित्र टोकन यहाँ नहीं गिने गए)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>लोकल मॉडल प्रॉम्प्ट: %d टोकन।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>लोकल मॉडल का उत्तर: %1$d टोकन (रुकने का कारण: %2$@)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>लोकल मॉडल: उत्तर के लिए अधिकतम %1$d टोकन (प्रॉम्प्ट ने %2$d लिए)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>लोकल मॉडल: वीडियो %1$.1f सेकंड, %3$d क्लिप में %2$d फ़्रेम।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>मामला</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>अधिकतम</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>माध्यिका</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>दवाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>माइलेज</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>न्यूनतम</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>मॉडल ID या खोज शब्द</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>मॉडल का नाम</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>मॉडल स्रोत</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>मॉडल डाउनलोड रद्द किया गया। पहले से डाउनलोड हुए हिस्से अगली कोशिश में फिर उपयोग होंगे।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>मॉडल का नाम और अन्य विकल्प सेटिंग्स में तय किए जा सकते हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>मॉडल ने टेक्स्ट दोबारा पढ़ा: %1$@ (पहचाने गए टेक्स्ट का %2$.0f %% रखा गया)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>मॉडल नहीं लाए जा सके: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>महीना</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>और लोकल AI</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>अधिक विकल्प (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>Hugging Face पर सबसे अधिक डाउनलोड किए गए MLX मॉडल</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>नीचे ले जाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>प्रोसेस की गई फ़ाइलें यहाँ ले जाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>ऊपर ले जाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>ले जाएँ या हटाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>प्रोसेस की गई फ़ाइलें इसमें ले जाई जाती हैं: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>समूह में ले जाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>“%1$@” को “%2$@” में ले जाया गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>यह एक JSON ऑब्जेक्ट होना चाहिए, जैसे {&quot;top_p&quot;: 0.9}।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>मेरा पहला प्रोजेक्ट</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>भाषा मॉडल से दस्तावेज़ों को नाम देता है, टैग लगाता है और व्यवस्थित करता है</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>ऊपर वाला स्विच चाहिए – चित्र के बिना मॉडल के पास तुलना के लिए कुछ नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>न टेक्स्ट है न चित्र डेटा – फ़ाइल अपरिवर्तित। सुझाव: सेटिंग्स में मल्टीमोडल मोड चालू करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>शुद्ध</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>कभी नहीं जाँचा गया</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>कभी नहीं पहचाना जाता: कोई कीवर्ड नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>नई चैट</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>नया दस्तावेज़ प्रकार</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>नया फ़ील्ड सेट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>नया ज्ञान भंडार</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>नया प्रोजेक्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>नई समय-सीमा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>अगली अपॉइंटमेंट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>अगली देय तिथि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>%@ के लिए कोई API कुंजी सेट नहीं है। कृपया सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>कोई निष्कर्षण नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>OpenRouter के लिए कोई API कुंजी सेट नहीं है। कृपया सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>कोई रंग नहीं (मानक)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>दस्तावेज़ की तारीख नहीं पहचानी गई – बिना तारीख के फ़ाइल नाम बनाया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>कोई भी अंश प्रश्न से पर्याप्त रूप से मेल नहीं खाया – हो सकता है कि दस्तावेज़ इस विषय को शामिल न करते हों। यदि मिलान बहुत सख़्ती से छाँटे जा रहे हैं, तो सेटिंग्स → खोज में न्यूनतम समानता घटाएँ।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>प्रोसेस करने के लिए कोई मौजूदा फ़ाइल नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>अभी तक कोई फ़ील्ड नहीं पढ़ी गई – पहले “फ़ील्ड पढ़ें” पर क्लिक करें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>कोई फ़ोल्डर नहीं चुना गया</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>कोई लोकल मॉडल फ़ोल्डर नहीं चुना गया। कृपया सेटिंग्स में एक चुनें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>कोई मेल नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>कोई मेल खाती फ़ील्ड नहीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>इस सूची के किसी भी मॉडल में चुनी गई सभी विशेषताएँ नहीं हैं। कोई फ़िल्टर हटाएँ – या Hugging Face के मॉडल के लिए “कस्टम” में देखें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>अभी कोई त्वरित कमांड नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>प्रस्ताव के लिए कोई पढ़ने योग्य दस्तावेज़ नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>दस्तावेज़ में कोई पढ़ने योग्य टेक्स्ट नहीं मिला।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>कोई खोजने योग्य टेक्स्ट नहीं मिला – टेक्स्ट पहचान (OCR) शुरू हुई …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>कोई सीक्रेट स्टोर उपलब्ध नहीं: टोकन केवल इस सत्र के लिए रखा जाता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>चयन में कोई समर्थित फ़ाइल नहीं मिली। Quillmark PDF, चित्र, सादा टेक्स्ट और Markdown, Word (docx), OpenDocument टेक्स्ट (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, ई-मेल (eml) तथा Pages, Numbers और Keynote फ़ाइलें पढ़ता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>कोई टेक्स्ट नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>कोई टेक्स्ट नहीं निकाला जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>चित्र में कोई टेक्स्ट नहीं पहचाना गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>कोई खाली प्लेसहोल्डर नहीं बचा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>नहीं मिला – छोड़ दिया गया: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>संदर्भ में नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>अभी तक नहीं पढ़ा गया</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>सहेजा नहीं गया: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>इस कंप्यूटर पर समर्थित नहीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>मान्य JSON नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>स्कूल के लिए अनुपस्थिति पत्र</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>Quillmark स्वयं कुछ भी डाउनलोड या इंस्टॉल नहीं करता: नया संस्करण उसके पृष्ठ से प्राप्त करें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>आपकी सहमति के बिना कुछ भी इंस्टॉल नहीं होता। Quillmark केवल नए संस्करण की सूचना देता है; उसे आप स्वयं उसके पृष्ठ से डाउनलोड करते हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>नोटिस अवधि</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>7B मॉडलों से स्पष्ट रूप से बेहतर चित्र समझ – अधिक मेमोरी और समय चाहिए</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>सूचना नहीं दिखाई जा सकी: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>संख्या</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>टेक्स्ट पहचान पूरी हुई (%d वर्ण पहचाने गए)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>टेक्स्ट पहचान पूरी हुई – खोजने योग्य PDF सहेजा गया (%d वर्ण पहचाने गए)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>OCR पृष्ठ %1$d/%2$d: %3$d टेक्स्ट ब्लॉक पहचाने गए।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>चित्र के लिए टेक्स्ट पहचान (OCR) शुरू हुई: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>चित्र पर OCR द्वारा पहचाना गया टेक्स्ट:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Objection</source>
        <translation>आपत्ति</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>कार्यालय</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>Backups फ़ोल्डर के पुराने बैकअप में यह डेटा अब भी बिना एन्क्रिप्शन के है। यदि डेटा केवल तिजोरी में होना चाहिए, तो उन्हें हटा दें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>पुराना संस्करण – फिर से पढ़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama या LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>किस दिन या किन दिनों?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>डिवाइस पर चलने वाले विकल्प पूरी तरह इसी कंप्यूटर पर चलते हैं — कुछ भी आपके कंप्यूटर से बाहर नहीं जाता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>केवल तभी चालू करें जब कॉन्फ़िगर किया गया मॉडल मल्टीमोडल हो (जैसे llava, gpt-4o, llama-3.2-vision)। अन्यथा केवल OCR से पहचाना गया टेक्स्ट भेजा जाता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>केवल उन मॉडलों के लिए ज़रूरी जिन्हें Hugging Face खाता चाहिए। टोकन इसी कंप्यूटर पर रहता है और केवल %@ को भेजा जाता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>डाउनलोड पृष्ठ खोलें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>Quillmark खोलें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>बकाया राशि</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>वैकल्पिक। यह प्रकार पहचाने जाते ही ये टैग फ़ाइल पर लगाए जाते हैं, जहाँ फ़ाइल मैनेजर उन्हें दिखाता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>ऑर्डर सं.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>अन्यथा यह %@ तक जारी रहेगा</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>अधिलेखित करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>अपने संस्करण से अधिलेखित करें या अपने बदलाव छोड़ दें? दूसरा संस्करण पहले से सूची में है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>अपनी छवि…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>PDF में पहले से खोजने योग्य टेक्स्ट है (%d वर्ण)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>PDF में कोई पहचानने योग्य टेक्स्ट नहीं – फ़ाइल अपरिवर्तित।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — या टास्कबार आइकन पर छोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>फ़ोल्डर निगरानी रोकें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>भुगतान अनुस्मारक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>भुगतान शर्तें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>संदर्भ में पिन करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>पिन किया गया – हमेशा संदर्भ में</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>मूल्य</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>प्रोसेस करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>%lld मौजूदा फ़ाइलें प्रोसेस करें?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>मौजूदा फ़ाइलें प्रोसेस करें…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>प्रोसेस की गई फ़ाइलें निगरानी वाले फ़ोल्डर में ही रहती हैं</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>फ़ाइलें प्रोसेस हो रही हैं …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>उपयोगकर्ता ने प्रोसेसिंग रोकी – %d फ़ाइलें अभी बाकी हैं। “फिर शुरू करें” से जारी रहेगा।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>उपयोगकर्ता ने प्रोसेसिंग रोकी।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>प्रोजेक्ट का नाम</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Prompt</source>
        <translation>प्रॉम्प्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Propose a meeting</source>
        <translation>मुलाक़ात का प्रस्ताव रखें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>सेवा प्रदाता</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>प्रदाता (केवल)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>तिमाही</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>प्रश्न और उत्तर</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>त्वरित कमांड</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>त्वरित कमांड (सभी ज्ञान भंडार)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>इस ज्ञान भंडार की त्वरित कमांड</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark %1$@ is available – you have %2$@.</source>
        <translation>Quillmark %1$@ उपलब्ध है – आपके पास %2$@ है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>Quillmark सहायता</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>%@ पर काम करते समय Quillmark लगातार दो बार बंद हो गया – फ़ाइल को अलग रख दिया गया है और उसे फिर से कतार में नहीं डाला जाएगा। फिर से आज़माने के लिए उसे बदलें या उसे दोबारा सौंपें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>Quillmark अद्यतन है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>Quillmark AI से आपके दस्तावेज़ों को नाम देता है: यह दस्तावेज़ प्रकार पहचानता है, सार्थक फ़ाइल नाम सुझाता है, टैग लगाता है और निकाला गया डेटा फ़ाइल के पास लिख सकता है। मुफ़्त, और पूरी तरह आपके कंप्यूटर पर चल सकता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>Quillmark आपकी फ़ाइलों को नाम देता है। Corvellan उन्हें समझता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>Quillmark आपके दस्तावेज़ों को नाम देता है, टैग लगाता है और व्यवस्थित करता है – मुफ़्त, बिना सीमा के। तीन काम यह अपने बड़े भाई पर छोड़ता है:</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>आपकी फ़ाइलों को नाम देने के लिए Quillmark को एक भाषा मॉडल चाहिए – सुझाया गया लोकल मॉडल एक बार डाउनलोड के बाद इसी कंप्यूटर पर चलता है। आप बाद में सेटिंग्स में मॉडल बदल सकते हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>Quillmark शुरू हुआ। लॉग फ़ाइल: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>Quillmark मुफ़्त रहता है। Corvellan उन लोगों के लिए बड़ा भाई है जो अपने दस्तावेज़ों से पूछना, उनका मूल्यांकन करना और उन्हें जोड़ना चाहते हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>Quillmark बंद करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>लोकल मॉडल लोड रहते हुए बंद हो रहा है – मॉडल को हटाने का चरण छोड़ा गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>कोटेशन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>कम उपयोग वाली फ़ील्ड (%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>मॉडल से दोबारा पढ़ना विफल: %@ – पहचाना गया टेक्स्ट उपयोग किया जा रहा है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>संलग्न फ़ॉर्म को तालिका के रूप में पढ़ें – चाहें तो किसी दस्तावेज़ प्रकार के साथ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>यह चित्र पढ़ें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>फ़ॉर्म पढ़ना</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>किसी प्रश्न का उत्तर देने के बजाय संलग्न फ़ॉर्म या फ़ोटो को तालिका के रूप में पढ़ता है। “/extract चालान” उसे उसी नाम के दस्तावेज़ प्रकार के अनुसार पढ़ता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>हाथ से भरे फ़ॉर्म पढ़ लेता है, पर अंक अक्सर गलत पढ़ता है। यहाँ बड़ा विज़न मॉडल स्पष्ट रूप से बेहतर है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>तैयार – पूरी तरह इसी कंप्यूटर पर चलता है, डाउनलोड की ज़रूरत नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>कारण</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>रसीदें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>भाषा मॉडल से खाली या अप्रत्याशित उत्तर मिला।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>प्राप्तकर्ता</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>पहचान कीवर्ड</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>पहचाना गया टेक्स्ट:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>भाषा मॉडल को भेजा गया हर अनुरोध और उसका हर उत्तर ज्यों का त्यों debug.log में दर्ज करता है। इसमें दस्तावेज़ की सामग्री हो सकती है – केवल समस्या निवारण के लिए चालू करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>संदर्भ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>डाउनलोड किया गया मॉडल डिस्क से हटाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>फ़ील्ड हटाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>डाउनलोड किया गया मॉडल “%@” हटाया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>नाम बदलना विफल (%@) – फ़ोल्डर पहुँच माँगी जा रही है …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>मरम्मत की अंतिम तारीख़</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>मौजूदा निष्कर्षण प्रॉम्प्ट को इस टेम्पलेट से बदलें?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>उत्तर का मसौदा आपके ईमेल प्रोग्राम में खोल दिया गया है – वहीं जाँचें और भेजें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>सकारात्मक उत्तर दें (औपचारिक)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>सकारात्मक उत्तर दें (अनौपचारिक)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>सकारात्मक उत्तर दें और अनुरोध स्वीकार करें। औपचारिक संबोधन, मैत्रीपूर्ण और पूर्ण।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>सकारात्मक उत्तर दें और अनुरोध स्वीकार करें। अनौपचारिक, व्यक्तिगत संबोधन, मैत्रीपूर्ण और पूर्ण।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>प्रॉम्प्ट को डिफ़ॉल्ट टेक्स्ट पर रीसेट करें?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>डिफ़ॉल्ट पर रीसेट करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>चित्र वाला उत्तर गलत बना था – केवल OCR टेक्स्ट के साथ फिर से कोशिश की जा रही है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>फिर शुरू करें (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>फ़ोल्डर निगरानी फिर शुरू करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>फिर शुरू हो रहा है – %d फ़ाइलें बाकी।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>दोबारा लिखा गया खोज प्रश्न</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>पंक्तियाँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>वही मॉडल, वही दस्तावेज़ प्रकार, कुछ भी दो बार सेट नहीं करना।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>खींचकर छोड़कर प्रोसेस किए गए हर दस्तावेज़ के पास एक छोटी सहायक फ़ाइल सहेजता है – वही नाम, अलग एक्सटेंशन (जैसे “Invoice.pdf” → “Invoice.json”)। इसमें वह सब होता है जो AI ने निकाला: दस्तावेज़ प्रकार, टैग, बारकोड, निष्कर्षण फ़ील्ड और पहचाना गया टेक्स्ट। दस्तावेज़ स्वयं अछूता रहता है, और मौजूदा फ़ाइलें कभी अधिलेखित नहीं होतीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>फ़ील्ड खोजें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>खोजें …</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>Corvellan देखें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>मॉडल चुनें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>पहले कोई अंश चुनें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>यह मॉडल चुनें</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>क्रैश रिपोर्ट Veltane को भेजें</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>क्रैश रिपोर्ट Veltane को भेजें?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>चित्र Base64 के रूप में सीधे भाषा मॉडल को भेजें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>प्रेषक</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>हर अनुरोध के साथ भेजा जाता है:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>श्रृंखला</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>अन्य ऐप्स को सेवा देना</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>सर्वर</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>सर्वर URL</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>सर्वर त्रुटि (HTTP %1$d): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>सेवा</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>सेटिंग्स सहेजी नहीं जा सकीं: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>सेटअप सहायक…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>साझा दस्तावेज़ प्रकार: %1$d प्रकार मिले, इस ऐप के अपने %2$d जोड़े गए।</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>साझा दस्तावेज़ प्रकार: इस ऐप के %d प्रकारों के साथ फ़ाइल बनाई गई।</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>साझा दस्तावेज़ प्रकार: फ़ाइल %@ नहीं लिखी जा सकी; इस ऐप के प्रकार अगली बार शुरू होने पर मिलाए जाएँगे।</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>साझा दस्तावेज़ प्रकार: समूह कंटेनर उपलब्ध नहीं – यह ऐप अपने प्रकार रखता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>डीबग लॉग दिखाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>लॉग फ़ाइल दिखाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>सिस्टम ट्रे में आइकन दिखाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>लॉग दिखाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>पूरा होने पर सूचना दिखाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>छोड़ी गई सभी फ़ाइलें प्रोसेस होने पर डेस्कटॉप सूचना दिखाता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>सहायक फ़ाइल सहेजी नहीं जा सकी: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>सहायक फ़ाइल सहेजी गई: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>कब से</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>यह कब से ऐसा है?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>स्लीप रोकना उपलब्ध नहीं है: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>स्लीप रोकना बंद – यह कंप्यूटर फिर से स्लीप में जा सकता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>स्लीप रोकना चालू – Quillmark चलने के दौरान यह कंप्यूटर जगा रहता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>सबसे छोटा और सबसे तेज़ – छोटे, सुव्यवस्थित दस्तावेज़ों के लिए अच्छा</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>विशेषज्ञता</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>स्टैक्ड बार</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>शुरुआत</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>Quillmark का उपयोग शुरू करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>अब भी टेक्स्ट में: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>प्रोसेसिंग रोकें</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>उपयोगकर्ता ने रोका: %@ – फ़ाइल कतार में बनी रहती है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>विषय</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>मामले पर बात करने के लिए एक छोटी कॉल या बैठक का सुझाव दें, दो समय-स्लॉट दें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>योग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>प्रासंगिक दस्तावेज़ों का पाँच बुलेट बिंदुओं में सारांश दो। हर बिंदु का स्रोत बताओ।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>पिछली बातचीत का सारांश – प्रॉम्प्ट में पुराने संदेशों की जगह लेता है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>प्रतीक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>सिस्टम मॉडल (डिवाइस पर)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>सिस्टम मॉडल (डिवाइस पर) प्रॉम्प्ट: %d टोकन।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>हर प्रोसेस की गई फ़ाइल के लिए टैग</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>टैग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>संदर्भ से हटाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>AI मॉडल कनेक्शन का परीक्षण करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>परीक्षण हो रहा है …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>%1$@ से टेक्स्ट निकाला गया (%2$d वर्ण)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>टेक्स्ट फ़ाइल पढ़ी गई (%d वर्ण)।</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>टेक्स्ट पहचान शुरू नहीं हो सकती: दस्तावेज़ की भाषाओं का भाषा डेटा मौजूद नहीं है या क्षतिग्रस्त है।</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>टेक्स्ट पहचान विफल रही।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>टेक्स्ट पहचान को कुछ नहीं मिला – मॉडल ने चित्र स्वयं पढ़ा (अपरीक्षित)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>भाषा मॉडल अनुरोध के लिए टेक्स्ट %d वर्णों तक छोटा किया गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>API कुंजी तभी चाहिए जब LM Studio की सर्वर सेटिंग्स में “Require API key” चालू हो।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>API कुंजी बिना एन्क्रिप्शन (http://) के %@ को भेजी जाती है। अन्य कंप्यूटरों के सर्वरों के लिए https:// उपयोग करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>भाषा मॉडल का उत्तर JSON के रूप में नहीं पढ़ा जा सका: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>PDF संदर्भ नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>PDF नहीं खोला जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>PDF फ़ाइल खाली है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>PDF क्षतिग्रस्त है और खोली नहीं जा सकी।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>PDF पासवर्ड से सुरक्षित है और खोली नहीं जा सकी।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>URL मान्य नहीं है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>विश्लेषण प्रॉम्प्ट भाषा मॉडल को बताता है कि छोड़े गए दस्तावेज़ को कैसे पढ़ना है: फ़ाइल नाम के लिए कौन-सी तारीख, दस्तावेज़ प्रकार और विवरण निकालने हैं। इसे तभी बदलें जब नामकरण आपके दस्तावेज़ों के अनुकूल न हो। प्लेसहोल्डर {{DOKUMENTTEXT}} पहचाने गए दस्तावेज़ टेक्स्ट से बदला जाता है और इसे बने रहना चाहिए; परिणाम अब भी &quot;date&quot;, &quot;type&quot; और &quot;details&quot; फ़ील्ड वाला JSON होना चाहिए।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>उत्तर रोका गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>संलग्न चित्र नहीं पढ़ा जा सका।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>अंतर्निहित टेक्स्ट पहचान तेज़ और दोहराने योग्य है, पर यह तालिकाओं को तोड़ देती है और पढ़ने का क्रम गड़बड़ा देती है। मॉडल को चित्र और पहचाना गया टेक्स्ट दोनों मिलते हैं और वह केवल वही सुधारता है जो स्पष्ट रूप से गलत है – तालिकाएँ Markdown बन जाती हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>कॉन्फ़िगर किया गया सर्वर URL अमान्य है। कृपया सेटिंग्स जाँचें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>क्षतिग्रस्त सेटिंग्स फ़ाइल %@ के रूप में रखी गई।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>डेस्कटॉप की सूचना सेवा उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>दस्तावेज़ संग्रह को किसी दूसरे एम्बेडिंग मॉडल से इंडेक्स किया गया था। कृपया सेटिंग्स में फिर से इंडेक्स करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>ऊपर का दस्तावेज़ टेक्स्ट स्थिति के अनुसार व्यवस्थित है: फ़ॉर्म की एक पंक्ति प्रति पंक्ति, सेल &quot; | &quot; से अलग, और हर सेल के बाद शीट पर उसकी क्षैतिज स्थिति प्रतिशत में। मिलती-जुलती स्थिति वाले सेल एक ही कॉलम के होते हैं, पंक्तियाँ अलग होने पर भी। यह व्यवस्था मापे गए निर्देशांकों से आई है, किसी व्याख्या से नहीं — क्या साथ है, इस पर इसी पर भरोसा करें। किसी पंक्ति में जो सेल गायब है, वह पढ़ा नहीं जा सका: वह फ़ील्ड null है, और खाली जगह भरने के लिए आपको बाकी सेल खिसकाने नहीं चाहिए।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>दस्तावेज़ प्रकार, मुख्य विवरण और मौजूद बारकोड अपने-आप पहचाने जाते हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>दस्तावेज़ों का नाम आपके नियमों के अनुसार बदला जाता है, और जहाँ सेट हो वहाँ टैग लगाए जाते हैं।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>डाउनलोड सहेजा नहीं जा सका: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>मॉडल हब से “%@” का डाउनलोड विफल रहा या क्षतिग्रस्त पहुँचा। कृपया फिर से कोशिश करें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>डाउनलोड किया गया मॉडल “%@” पूरी तरह हटाया नहीं जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>एम्बेडिंग मॉडल ने पाठ के लिए कोई वेक्टर नहीं लौटाया, इसलिए दस्तावेज़ों में खोज नहीं हो सकी।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>सेटिंग्स के अतिरिक्त पैरामीटर उपयोग योग्य नहीं हैं: %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>फ़ाइल में कोई दस्तावेज़ प्रकार नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>फ़ाइल में पढ़ने योग्य कोई ऑडियो ट्रैक नहीं है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>फ़ाइल को दस्तावेज़ प्रकारों के निर्यात के रूप में नहीं पढ़ा जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी: इसकी पढ़ने वाली प्रक्रिया शुरू नहीं हो सकी। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी: इसकी पढ़ने वाली प्रक्रिया %d सेकंड में पूरी नहीं हुई। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी: इसकी पढ़ने वाली प्रक्रिया अचानक बंद हो गई (निकास कोड %d)। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी: इसकी पढ़ने वाली प्रक्रिया ने ऐसा उत्तर दिया जो समझा नहीं जा सका। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी: इसकी पढ़ने वाली प्रक्रिया रुक गई (%@)। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकी: इसकी पढ़ने वाली प्रक्रिया ने अनुमति से अधिक मेमोरी का उपयोग किया। फ़ाइल को जैसी थी वैसी ही छोड़ दिया गया।</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>फ़ाइल में कोई वीडियो ट्रैक नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>पढ़ते समय फ़ाइल बदल गई – नई फ़ाइल रखी जा रही है।</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>फ़ोल्डर %@ नहीं बनाया जा सकता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>चित्र लोड नहीं किया जा सका।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>उपयोग में भाषा मॉडल – इसे सेटिंग्स में बदलें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>भाषा मॉडल पढ़ता है: यह आपके दस्तावेज़ों को नाम देता है, उनका प्रकार पहचानता है और फ़ील्ड निकालता है। सोचने वाला हिस्सा यही है – इसे यहाँ चुनें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>लोकल मॉडल %d सेकंड में पूरा नहीं हुआ। उत्तर छोड़ दिया गया; इस कंप्यूटर पर मेमोरी दबाव (सिस्टम मॉनिटर) और मॉडल का आकार जाँचें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>लोकल मॉडल ने %d सेकंड में कोई टोकन नहीं बनाया। उत्तर छोड़ दिया गया; इस कंप्यूटर पर मेमोरी दबाव (सिस्टम मॉनिटर) और मॉडल का आकार जाँचें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>इस संस्करण में लोकल मॉडल रनटाइम उपलब्ध नहीं है। कृपया सेटिंग्स में कोई अन्य प्रदाता चुनें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>लोकल मॉडल “%@” लोड या चलाया नहीं जा सका: उसकी फ़ाइलें अधूरी हैं, क्षतिग्रस्त हैं या ऐसे प्रकार की हैं जिसे लोकल रनटाइम समर्थन नहीं करता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>लोकल मॉडल “%@” अभी डाउनलोड नहीं हुआ है। कृपया इसे सेटिंग्स में डाउनलोड करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>ईमेल मसौदा नहीं बनाया जा सका: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>मॉडल ने ऐसी संख्याएँ जोड़ीं जो पहचाने गए टेक्स्ट में नहीं हैं: %@ – इन्हें जाँचें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>मॉडल ने इस बिंदु का उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>मॉडल ने उपयोग योग्य फ़ील्ड सूची के साथ उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>मॉडल ने चित्र स्वीकार नहीं किया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>मॉडल हब में “%@” नाम का कोई मॉडल नहीं है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>मॉडल हब ने “%@” तक पहुँच से इनकार किया: यह निजी है या पहुँच सीमित है। हब पर उसकी शर्तें स्वीकार करें और सेटिंग्स में अपना एक्सेस टोकन डालें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>मॉडल स्थानीय रूप से सहेजा जाता है और पूरी तरह इसी कंप्यूटर पर चलता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>मॉडल ने कुछ नहीं लौटाया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>मॉडल ने संख्या फ़ील्ड में न पढ़े जा सकने वाले मान लौटाए – उन्हें null पर सेट किया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>मॉडल के उत्तर में न तारीख थी, न प्रकार, न विवरण – फ़ाइल का नाम नहीं बदला गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>मॉडल के उत्तर में &quot;filename&quot; नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>मॉडल का उत्तर मान्य JSON नहीं था।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>मॉडल का दोबारा पढ़ा गया टेक्स्ट पहचाने गए टेक्स्ट से बहुत अलग था (%.0f %% रखा गया) – पहचाना गया टेक्स्ट ही रखा गया।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>नेटवर्क कनेक्शन टूट गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>डिवाइस वाला मॉडल अभी डाउनलोड हो रहा है। कृपया थोड़ी देर बाद फिर कोशिश करें।</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>प्रोग्राम का पथ ऑटोस्टार्ट प्रविष्टि में नहीं लिखा जा सकता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>प्रॉम्प्ट में कोई पढ़ने योग्य JSON संरचना नहीं है, इसलिए फ़ील्ड केवल टेक्स्ट में संपादित किए जा सकते हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>क्वेरी बहुत गहराई तक नेस्ट की गई है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>उत्तर ईमेल प्रोग्राम को सौंपने के लिए बहुत लंबा है।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>अनुरोध का समय समाप्त हो गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>“/extract” जैसा ही</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>“/extract” जैसा ही – दूसरा नाम इसलिए है क्योंकि REST API इसे यही कहता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>चुना गया AI मॉडल फ़ोटो संसाधित नहीं कर सकता। सेटिंग्स में छवि पहचान वाला कोई स्थानीय मॉडल या क्लाउड मॉडल चुनें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>चुना गया AI मॉडल दस्तावेज़ नहीं लिख सकता।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>चुना गया लोकल मॉडल केवल टेक्स्ट समझता है और चित्रों का उपयोग नहीं कर सकता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>चुना गया मॉडल (%@) चित्र नहीं देख सकता – केवल पहचाना गया टेक्स्ट उपयोग हुआ।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>चुना गया मॉडल (%@) चित्र नहीं देख सकता। चित्र का विश्लेषण नहीं हुआ – सेटिंग्स में चित्र समर्थन वाला मॉडल चुनें।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>सर्वर ने ऐसे पते पर रीडायरेक्ट किया जिसका उपयोग नहीं हो सकता।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>सर्वर ने बहुत बार रीडायरेक्ट किया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>सर्वर ने कोई मॉडल नहीं बताया।</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>सर्वर का उत्तर बहुत बड़ा है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>यहाँ चित्र पढ़ने वाला सबसे छोटा मॉडल – तेज़, और साफ़ स्कैन के लिए पर्याप्त</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>सिस्टम मॉडल (डिवाइस पर) अभी उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>सिस्टम मॉडल (डिवाइस पर) चालू नहीं है। कृपया इसे सिस्टम सेटिंग्स में चालू करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>इस कंप्यूटर पर सिस्टम मॉडल (डिवाइस पर) समर्थित नहीं है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>सिस्टम मॉडल (डिवाइस पर) अभी तैयार हो रहा है। कृपया थोड़ी देर बाद फिर कोशिश करें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>सिस्टम मॉडल (डिवाइस पर) केवल टेक्स्ट समझता है – चित्र अनदेखा किया गया, OCR टेक्स्ट अब भी उपयोग हो रहा है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>इस संस्करण में सिस्टम मॉडल केवल टेक्स्ट और PDF दस्तावेज़ प्रोसेस कर सकता है – फ़ोटो या चित्र नहीं। यदि आप चित्रों का विश्लेषण करना चाहते हैं, तो उपयुक्त मॉडल डाउनलोड करने के लिए [यहाँ क्लिक करें](quillmark://vision-models)।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>लक्ष्य फ़ोल्डर अब उपलब्ध नहीं है – प्रोसेस की गई फ़ाइलें निगरानी वाले फ़ोल्डर में ही रहती हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>टेक्स्ट फ़ाइल खाली है – फ़ाइल अपरिवर्तित।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>अपडेट जाँच विफल रही।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>अपडेट फ़ीड ने HTTP स्थिति %d के साथ उत्तर दिया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>अपडेट फ़ीड लोड नहीं हो सका: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>अपडेट फ़ीड %d MiB से बड़ा है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>अपडेट फ़ीड appcast (रिलीज़ का RSS फ़ीड) नहीं है।</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">अपडेट फ़ीड मान्य XML नहीं है (पंक्ति %1$d: %2$@)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>अपडेट फ़ीड मान्य XML नहीं है (पंक्ति %d)।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>अपडेट फ़ीड में संस्करण संख्या वाला कोई रिलीज़ नहीं है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>अपडेट फ़ीड https पता होना चाहिए, “%@” नहीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>अपडेट फ़ीड को https से बाहर रीडायरेक्ट किया गया।</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>वीडियो नहीं पढ़ा जा सका – कोई फ़्रेम नहीं निकाला जा सका।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>निगरानी वाला फ़ोल्डर अब उपलब्ध नहीं है। कृपया इसे फिर से चुनें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>ये दस्तावेज़ प्रकार अलग सेटिंग्स के साथ पहले से मौजूद हैं। छोड़ने पर आपके प्रकार बने रहते हैं; बाकी सब चुपचाप अपना लिया गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>ये फ़ील्ड ऐप स्वयं तय करता है और इन्हें यहाँ बदला नहीं जा सकता: %@।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>इस बिल्ड में कोई अपडेट फ़ीड नहीं है, इसलिए यह अपडेट नहीं जाँच सकता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>यह कमांड संलग्न छवि पढ़ता है। पहले एक फ़ोटो या स्कैन संलग्न करें – फिर “/extract” उसे तालिका के रूप में पढ़ेगा।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>इस डेस्कटॉप में सिस्टम ट्रे नहीं है, इसलिए Quillmark उसमें चलता नहीं रह सकता। कोई फ़ोल्डर निगरानी में न हो तो विंडो बंद करने पर ऐप बंद हो जाता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>इस दस्तावेज़ प्रकार को इस बीच किसी दूसरे ऐप में बदला गया है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>इस डाउनलोड में “processor_config.json” नहीं है – इसके बिना मॉडल केवल टेक्स्ट के लिए लोड होता है और चित्र छोड़ दिए जाते हैं। इसे हटाकर दोबारा डाउनलोड करें, या कोई दूसरा मॉडल चुनें।</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>यह फ़ाइल Corvellan के दस्तावेज़ प्रकारों का निर्यात नहीं है।</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>यह फ़ाइल दस्तावेज़ प्रकार प्रारूप %d का उपयोग करती है, जिसे यह संस्करण नहीं पढ़ सकता।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>इस iWork दस्तावेज़ में कोई पूर्वावलोकन नहीं है – कृपया इसे PDF के रूप में निर्यात करें और वही जोड़ें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>यह एक भरा हुआ फ़ॉर्म है। इसकी सामग्री केवल JSON के रूप में लौटाएँ, और कुछ नहीं।

कुंजियाँ फ़ॉर्म के अपने लेबलों से बनाएँ: छोटे अक्षरों में, बिना स्पेस, बिना उमलाउट। एक बार आने वाले फ़ील्ड (नाम, तारीख, शीट की संख्या) शीर्ष स्तर पर रखें। जिस तालिका की पंक्तियाँ दोहराती हैं, उसे &quot;rows&quot; नाम के ऐरे में रखें, हर पंक्ति के लिए एक ऑब्जेक्ट, हर पंक्ति में वही कुंजियाँ।

हर फ़ील्ड में ठीक एक ही जानकारी होती है। जहाँ शीट पर दो चीज़ें साथ-साथ हों – एक संख्या और एक समय, एक नाम और एक कोड – वहाँ दोनों को एक कुंजी में रखने के बजाय हर एक को अपनी कुंजी दें। जिस फ़ील्ड का मान दो उत्तरों जैसा पढ़ा जाए, वह गलती है।

जहाँ तालिका मात्राएँ गिनती है, वहाँ इन तीन कॉलमों के लिए फ़ॉर्म के अपने नामों के बजाय ठीक &quot;total&quot; (पंक्ति की पूरी मात्रा), &quot;ok&quot; और &quot;nok&quot; नाम उपयोग करें, ताकि योग जाँचा जा सके। ऐसा कॉलम कभी दो नामों से दो बार न लिखें।

हर मान पढ़ें। कुछ भी गणना न करें। जो मान आप भरोसे से नहीं पढ़ सकते, वह null है – कभी अनुमान नहीं और कभी गणना की हुई संख्या नहीं।

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>यह सामान्य फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>यह सूची प्रॉम्प्ट की JSON संरचना पढ़ती है। किसी फ़ील्ड का नाम बदलना, प्रकार बदलना, जोड़ना, खिसकाना या हटाना केवल उसी संरचना को फिर से लिखता है – आसपास की टिप्पणियाँ जस की तस रहती हैं। हर नाम परिणाम में एक कुंजी और फ़ाइल सूची में एक कॉलम बनता है; संकेत किसी टेक्स्ट फ़ील्ड के प्लेसहोल्डर के रूप में लिखा जाता है और मॉडल उसका पालन करता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>इस प्रोजेक्ट का दस्तावेज़ संग्रह खाली है। पहले प्रोजेक्ट में दस्तावेज़ जोड़ें।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>यह प्रॉम्प्ट इस प्रकार का दस्तावेज़ पहचाने जाते ही दूसरे चरण के रूप में चलता है; परिणाम दस्तावेज़ के पास की सहायक फ़ाइल (JSON या CSV) में लिखा जाता है – केवल तब जब “फ़ाइलिंग” सेटिंग्स में सहायक फ़ाइल चालू हो। वांछित फ़ील्ड सीधे प्रॉम्प्ट में JSON संरचना के रूप में तय करें। प्लेसहोल्डर %@ दस्तावेज़ टेक्स्ट से बदला जाता है; पहचाने गए QR कोड/बारकोड अपने-आप जोड़े जाते हैं। इस दस्तावेज़ प्रकार के लिए निष्कर्षण बंद करने के लिए खाली छोड़ें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>यह तिजोरी लॉक है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>उपयोग किए गए टोकन: प्रॉम्प्ट %1$d, उत्तर %2$d।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>“दस्तावेज़ लिखना” के लिए बहुत छोटा – यह एक अनुबंध को सुसंगत नहीं रख पाता। बाकी कामों के लिए ठीक।</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>शीर्ष स्तर</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>विषयवस्तु</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>कुल योग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>ज्ञान भंडार में खोजे बिना अनुवाद करें – चाहें तो “/translate अंग्रेज़ी”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>ज्ञान भंडार में खोजे बिना अनुवाद करता है। अकेला “/translate” पिछला उत्तर लेता है, “/translate अंग्रेज़ी” लक्ष्य भाषा तय करता है, “/translate अंग्रेज़ी &lt;पाठ&gt;” उस पाठ का अनुवाद करता है। कोई दस्तावेज़ संलग्न हो तो उस दस्तावेज़ का अनुवाद होता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>उपचार</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>हाथ से भरे फ़ॉर्म पर परखा गया: हर पंक्ति सही पढ़ी।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>अज्ञात फ़ाइल प्रकार: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>संदर्भ से पिन हटाएँ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>असमर्थित फ़ाइल प्रकार (%@) – केवल PDF, चित्र और टेक्स्ट फ़ाइलें प्रोसेस होती हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>अपडेट उपलब्ध: Quillmark %@।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>अपडेट जाँच विफल: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>पहले से चल रहे किसी स्थानीय सर्वर का उपयोग करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>न पहचाने गए दस्तावेज़ों के लिए वैकल्पिक प्रकार के रूप में उपयोग करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>नाम को कीवर्ड के रूप में उपयोग करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>“%@” के लिए सहेजी गई फ़ोल्डर पहुँच का उपयोग किया गया।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>जीएसटी</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>जीएसटी पहचान संख्या</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>वैध तिथि तक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>वैध तिथि तक</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>वाहन</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>संस्करण %1$@ (%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>संस्करण %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>संस्करण %@ सबसे नया संस्करण है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>Hugging Face पर देखें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>वारंटी तक</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>इस फ़ोल्डर की निगरानी करें</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>किसी फ़ोल्डर की निगरानी करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>निगरानी वाला फ़ोल्डर: अनुरोध पर %d मौजूदा फ़ाइलें कतार में डाली गईं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>निगरानी वाला फ़ोल्डर: %d नई फ़ाइलें कतार में डाली गईं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>निगरानी वाला फ़ोल्डर: %d अधूरी फ़ाइलें फिर से कतार में डाली गईं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>निगरानी वाला फ़ोल्डर: “%@” की पहुँच सहेजी नहीं जा सकी: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>निगरानी वाला फ़ोल्डर: सहेजा गया फ़ोल्डर अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>“%@” की निगरानी हो रही है</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>“%@” की निगरानी हो रही है – फ़ाइल मैनेजर में फ़ोल्डर खोलने के लिए क्लिक करें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>फ़ोल्डर “%@” की निगरानी हो रही है – नई फ़ाइलें अपने-आप प्रोसेस होती हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>“%@” की निगरानी हो रही है</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>Quillmark में आपका स्वागत है</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>Corvellan क्या जोड़ता है</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>Quillmark क्या नहीं करता</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>कितनी राशि का चालान बन रहा है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>कितनी राशि बकाया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>आप किस चीज़ के लिए आवेदन कर रहे हैं?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>आप किस पर आपत्ति कर रहे हैं?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>आप क्या पेश कर रहे हैं?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>कौन-सी तारीख़?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>प्रोसेस की गई फ़ाइलों का क्या होता है: जो कुछ भी आप विंडो पर छोड़ते हैं या निगरानी वाले फ़ोल्डर में रखते हैं, उसका नाम बदला जाता है और टैग लगते हैं। यहाँ आप तय करते हैं कि और क्या होगा – निकाले गए डेटा वाली सहायक फ़ाइल, एक सूचना, निगरानी वाला फ़ोल्डर स्वयं, और क्या ऐप सिस्टम ट्रे में और लॉगिन के बाद उपलब्ध रहेगा।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>चालान की कौन-सी तारीख़?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>क्या रद्द किया जा रहा है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>क्या ख़राब है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>यह किस बारे में है?</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>यह क्या है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>इसमें क्या ग़लत है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>कौन-सा मूल्य?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>पोस्ट किस बारे में होनी चाहिए?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>कारण क्या था?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>जहाँ ये लागू होते हैं, वहाँ ये उसी नाम की त्वरित कमांड पर भारी पड़ते हैं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>क्या मॉडल किसी पृष्ठ को केवल पढ़ने के बजाय देख सकता है। टेक्स्ट पहचान स्कैन से अक्षर उतारती है – छपे पृष्ठों पर यह अच्छी चलती है, पर नतीजा हमेशा केवल टेक्स्ट होता है। चित्र पहचान का मतलब है कि मॉडल पृष्ठ को स्वयं देखता है: लेआउट, तालिका, मुहर, हस्ताक्षर, बिना किसी टेक्स्ट वाली फ़ोटो। इसके बिना फ़ोटो मॉडल तक केवल पहचाने गए टेक्स्ट के रूप में पहुँचती है, और जो अक्षर नहीं है वह सब खो जाता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>क्या मॉडल प्रोजेक्ट की जानकारी के आधार पर आपके लिए पूरे दस्तावेज़ लिख सकता है – एक पत्र, एक अनुबंध, एक ब्लॉग पोस्ट। आप एक टेम्पलेट चुनते हैं, कुछ सवालों के जवाब देते हैं, और मसौदा आपके अपने दस्तावेज़ों से लिखा जाता है। हर मॉडल यह नहीं कर सकता: छोटे मॉडल किसी चिह्नित अंश को बदलने को कहने पर सूत्र खो देते हैं और आधा पत्र लौटा देते हैं। आकलन इस पर आधारित है कि मॉडल ने यहाँ क्या साबित किया, उसके आकार पर नहीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>क्या मॉडल भरे हुए फ़ॉर्म को संरचित ढंग से पढ़ता है: किस खाने में कौन-सी प्रविष्टि है, छपी हुई या हाथ से लिखी, ताकि मान टेक्स्ट के एक खंड की जगह फ़ील्ड के रूप में पहुँचें। यह किसी चित्र को देखने से कठिन काम है – कोई मॉडल एक काम कर सकता है और फिर भी दूसरे में गलती कर सकता है, क्योंकि यहाँ हर अंक मायने रखता है।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>कौन-सा चालान बकाया है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>कौन-सा कार्यालय या कंपनी?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>आप किसके लिए लिख रहे हैं?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>किसे याद दिलाया जा रहा है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>चालान किसके लिए है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>पत्र किसके लिए है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>दूसरा पक्ष कौन है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>कोटेशन किसके लिए है?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>कौन अनुपस्थित था?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>शब्द संख्या</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>कार्य / विषय</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>“दस्तावेज़ लिखना” के लिए काम करता है, पर अक्सर अस्वीकार्य परिणाम देता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>डीबग लॉग लिखें (भाषा मॉडल के सभी अनुरोध और उत्तर)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>X अक्ष</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>Y अक्ष</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>हाँ/नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>आपको मूल चित्र भी मिलता है। उसके अंकों के क्रम ऊपर के टेक्स्ट से कम भरोसेमंद हैं – संख्याएँ और पहचानकर्ता टेक्स्ट से लें और चित्र का उपयोग केवल यह आँकने के लिए करें कि टेक्स्ट में क्या अस्पष्ट रह गया।

कभी कोई मान गणना न करें। हर संख्या पढ़ें। जो कुछ आप भरोसे से नहीं पढ़ सकते, वह null है – कभी गणना किया हुआ मान नहीं।</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>आप इसे कभी भी सेटिंग्स › उन्नत में बदल सकते हैं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>आपको %1$d चित्र मिलते हैं। पहला पूरा फ़ॉर्म दिखाता है और आपको लेआउट देता है। अगले %2$d उसी फ़ॉर्म के ऊपर से नीचे तक के, थोड़े एक-दूसरे पर चढ़े हुए क्षैतिज हिस्से हैं — वे वही सामग्री स्पष्ट दिखाते हैं। हर मान हिस्सों से पढ़ें और पूरे दृश्य का उपयोग केवल यह देखने के लिए करें कि मान किस पंक्ति और कॉलम का है। हर पंक्ति केवल एक बार बताएँ, वहाँ भी जहाँ दो हिस्से एक-दूसरे पर चढ़े हों।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You put text back together that was read from an image by OCR. You get the image and the recognized text.

Do these four things:
1. Join words that were split at a line break (&quot;Fach-&quot; + &quot;semester&quot; becomes &quot;Fachsemester&quot;).
2. Put the text in reading order: a heading and the value belonging to it stay together.
3. Turn a table into a Markdown table – one row per record, the column headings in the first row.
4. Correct only what the image clearly shows differently.

Keep every number, name, date and amount exactly as it is. Invent nothing, add nothing, leave nothing out. Answer with the text only – no explanation, no introduction.</source>
        <translation>आप OCR से किसी चित्र से पढ़े गए टेक्स्ट को फिर से जोड़ते हैं। आपको चित्र और पहचाना गया टेक्स्ट मिलता है।

ये चार काम करें:
1. पंक्ति टूटने पर बँटे शब्दों को जोड़ें (&quot;Fach-&quot; + &quot;semester&quot; से &quot;Fachsemester&quot; बनता है)।
2. टेक्स्ट को पढ़ने के क्रम में रखें: शीर्षक और उससे जुड़ा मान साथ रहें।
3. तालिका को Markdown तालिका में बदलें – हर रिकॉर्ड के लिए एक पंक्ति, कॉलम शीर्षक पहली पंक्ति में।
4. केवल वही सुधारें जो चित्र में स्पष्ट रूप से अलग दिखता है।

हर संख्या, नाम, तारीख और राशि को ठीक वैसा ही रखें जैसा वह है। कुछ न गढ़ें, कुछ न जोड़ें, कुछ न छोड़ें। केवल टेक्स्ट से उत्तर दें – कोई व्याख्या नहीं, कोई भूमिका नहीं।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>आप किसी चित्र का टेक्स्ट पढ़ते हैं। चित्र में जो टेक्स्ट है, वही ठीक-ठीक लौटाएँ – तालिकाएँ Markdown में, पढ़ने के क्रम में। कुछ न गढ़ें; कोई अंश पढ़ने योग्य न हो तो [अपठनीय] लिखें। केवल टेक्स्ट से उत्तर दें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>निरस्त</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>अंकगणितीय त्रुटि</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>बस त्रुटि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>दिन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>समयसीमाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>डिवाइस योग्य नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>जैसे 1,200 € कर रहित</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>जैसे 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>जैसे इनवॉइस</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>जैसे जिम, बिजली, बीमा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>जैसे हीटिंग बिल 2025, अस्वीकृत आवेदन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>जैसे शयनकक्ष में हीटिंग ठंडी रहती है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>जैसे बीमार, पारिवारिक अवसर</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>जैसे किस्तों में भुगतान, रियायती दर, अवधि विस्तार</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>जैसे बिजली बिल पर आपत्ति</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>जैसे बिना आईटी विभाग वाले छोटे व्यवसायी</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>जैसे आज</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>जैसे वेबसाइट का नया रूप, 3 कार्यशालाएँ</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>समाप्ति टोकन</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>एक वाहन से जुड़ा सब कुछ – वर्कशॉप के बिल, निरीक्षण रिपोर्ट, पंजीकरण, बीमा, खरीद और बिक्री, ईंधन और पार्किंग</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>फ़ाइल या चालान संख्या</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>हर फ़ाइल के लिए</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>फ़ॉर्म: सीमित</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>फ़ॉर्म के लिए अच्छा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>एक व्यक्ति के स्वास्थ्य रिकॉर्ड – डॉक्टरों के पत्र, जाँच के निष्कर्ष, लैब रिपोर्ट, पर्चे, डॉक्टरों, अस्पतालों और फ़ार्मेसियों के बिल</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>अवैध निर्देश</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>14 दिन में</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>बलपूर्वक समाप्त</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>“अगली संभव तारीख़ पर” के लिए ख़ाली छोड़ें</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>%@ के रूप में लोड किया गया</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>महीना</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>महीने</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>कोई तारीख नहीं</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>लिखने के लिए नहीं</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>उल्लेख नहीं</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>केवल तभी जब LM Studio में चालू हो</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>केवल संलग्न छवि के साथ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>केवल संलग्न छवि के साथ – छवि न हो तो बिना प्रश्न के भेजा गया अनुलग्नक यही करता है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>या कुछ दिनों की अवधि</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>किसी व्यवसाय या परिवार की रसीदें और इनवॉइस – खरीदारी, सेवाएँ, सदस्यताएँ, शुल्क</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>दोहराव चक्र</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>जवाब</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>सेगमेंटेशन फ़ॉल्ट</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>सिग्नल %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>समाप्त</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>टोकन सीमा</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>सप्ताह</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>लेखन: सीमित</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>xdg-email नहीं मिला। xdg-utils इंस्टॉल करें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>xdg-email शुरू नहीं हो सका: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>xdg-email स्थिति %d के साथ समाप्त हुआ।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>xdg-email सिग्नल %d से बंद कर दिया गया।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>“%1$@” को चित्र समर्थन के साथ लोड नहीं किया जा सका: %2$@ – इसे केवल टेक्स्ट के लिए आज़माया जा रहा है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>“%1$@” विज़न मॉडल के रूप में सूचीबद्ध होने के बावजूद चित्र समर्थन के बिना लोड हुआ: %2$@ – केवल टेक्स्ट उपयोग हुआ। सेटिंग्स में कोई दूसरा विज़न मॉडल चुनने से यह ठीक हो जाता है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>“%@” को चित्र समर्थन के साथ लोड नहीं किया जा सका – इसे केवल टेक्स्ट के लिए आज़माया जा रहा है।</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>“%@” ने चित्र स्वीकार नहीं किया: उसके इनपुट प्रोसेसर ने उसे छोड़ दिया, इसलिए केवल टेक्स्ट उपयोग हुआ। कृपया सेटिंग्स में चित्र समर्थन (विज़न) वाला कोई दूसरा मॉडल चुनें।</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>“%@” टेक्स्ट में नहीं है</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>“%@” टेक्स्ट में मिला</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ कनेक्शन सफल। उत्तर: %@</translation>
    </message>
</context>
</TS>
