<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>«%@» هو حاليًا النوع الاحتياطي وسيفقد هذا الدور.</translation>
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
        <translation>## المرسل إليه
مربي الصف والصف.
## الغياب
من، وفي أي يوم أو أيام، والسبب في جملة قصيرة.
لا تفاصيل طبية – المدرسة لا تحتاج إليها.
## الدروس الفائتة
جملة واحدة تقول إنها ستُعوَّض.
## الخاتمة
تحية ختامية باسم ولي الأمر.</translation>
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
        <translation>## العنوان
محدد، بلا إثارة فارغة.
## المقدمة
جملتان أو ثلاث: ما الذي سيستفيده القارئ.
## المتن
من قسمين إلى أربعة أقسام بعناوين فرعية خاصة بها.
## مثال
مثال حقيقي واحد – يغني عن ثلاثة شروح.
## الخاتمة
ماذا يفعل القارئ بذلك الآن.</translation>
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
        <translation>## المرجع
أي فاتورة، وأي تاريخ، وأي مبلغ.
## الوضع
ما الذي استحق ومتى، وأنه لا يزال غير مسدد.
## الطلب
مهلة جديدة، والحساب، وما يحدث بعد انقضائها.
## الخاتمة
ودية، بلا تهديد – مع ملاحظة في حال تزامن السداد مع هذه الرسالة.</translation>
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
        <translation>## المرسل والمستلم
من يصدر الفاتورة لمن، مع العنوان.
## رقم الفاتورة وتاريخها
الرقم، وتاريخ الفاتورة، وفترة الخدمة.
## البنود
سطر لكل بند: الوصف، والكمية، وسعر الوحدة، والإجمالي.
## الإجمالي
الصافي، وضريبة القيمة المضافة، والإجمالي مع الضريبة.
## الدفع
مهلة الدفع، والحساب، والمرجع.</translation>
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
        <translation>## الموضوع
سطر واحد يقول ما الأمر.
## الافتتاح
التحية وسبب الكتابة.
## المتن
الأمر نفسه، فكرة واحدة في كل فقرة.
## الطلب
ما الذي يجب أن يحدث، وبحلول متى.
## الخاتمة
التحية الختامية والمرفقات.</translation>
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
        <translation>## الموضوع
ما المطلوب، مع الرقم المرجعي إن وُجد.
## الطلب
جملة واحدة: ما المطلوب، ومن متى.
## السبب
لماذا – الوقائع المهمة للقرار.
## المرفقات
ما المرفق كإثبات.
## الخاتمة
التحية الختامية، وطلب رد مكتوب.</translation>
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
        <translation>## الموضوع
ما الذي يُلغى، مع رقم العقد أو رقم العميل.
## الإلغاء
جملة واحدة: يُلغى العقد اعتبارًا من أي تاريخ.
## التاريخ
التاريخ الذي يجب أن ينتهي فيه – وإلا &quot;في أقرب موعد ممكن&quot;.
## التأكيد
اطلب تأكيدًا كتابيًا يذكر تاريخ الانتهاء.
## الخاتمة
التحية الختامية، وما يحدث للخصم المباشر.</translation>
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
        <translation>## الموضوع
ما الذي يُعرض، في جملة واحدة.
## النطاق
ما المشمول – وما غير المشمول.
## السعر
البنود بأسعارها، بدون الضريبة ومعها.
## الجدول الزمني
متى يبدأ، وكم يستغرق.
## الصلاحية
كم يبقى العرض ساريًا، وما الخطوة التالية.</translation>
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
        <translation>## الموضوع
أي قرار أو فاتورة، مع المرجع والتاريخ.
## الاعتراض
جملة واحدة: يُقدَّم اعتراض ضمن المهلة.
## الأسباب
ما الخطأ، نقطة نقطة – وقائع لا انزعاج.
## الطلب
ما الذي يجب أن يحدث بدلًا من ذلك.
## الخاتمة
اطلب تأكيد الاستلام؛ واذكر المرفقات.</translation>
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
        <translation>## الموضوع
أي شقة، وأي عيب.
## العيب
ما هو بالضبط، وفي أي غرفة، ومنذ متى – وما الذي يمنعه.
## الطلب
الإصلاح، مع تاريخ يجب أن يتم بحلوله.
## الدخول
متى يمكن لأحد أن يدخل.
## الخاتمة
التحية الختامية؛ واذكر الصور كمرفقات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%1$@ من %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>عدد الملفات المعالجة بنجاح: %1$d، وعدد الملفات التي تعذّرت معالجتها: %2$d. التفاصيل في السجل.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%1$d من %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%1$d من %2$d، فشل %3$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>عدد إطارات الفيديو: %1$d – فوق %2$d تزداد الذاكرة والوقت بشكل ملحوظ؛ خفّض «frames» إذا كان هذا الحاسوب يعاني.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>سيُعاد تسمية %1$lld ملفًا في «%2$@» (بما في ذلك المجلدات الفرعية) وتُضاف إليها وسوم. لا يمكن التراجع عن ذلك بسهولة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>سيُعاد تسمية %1$lld ملفًا في «%2$@» وتُضاف إليها وسوم. لا يمكن التراجع عن ذلك بسهولة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>%@ محسوب</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@ ليس من الأنواع التي يقرؤها Quillmark – تم تخطيه.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>يحتاج %@ إلى إذن الكتابة في هذا المجلد لإعادة تسمية الملف. يُرجى التأكيد بالنقر على «فتح».</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>تمت تسمية الملفات: %d. والآن هل تريد طرح الأسئلة عليها؟ يحوّلها Corvellan إلى قاعدة معرفة قابلة للبحث مع دردشة – وكل ذلك محليًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>قيد المعالجة: %d ملف…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>عدد الملفات المستلمة عبر مدير الملفات: %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>تمت معالجة %d ملفات بنجاح.</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>عدد النماذج التي عُثر عليها: %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld سطر</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ كلمة مفتاحية</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ وسم</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>تمت معالجة ملف واحد بنجاح.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. أفلِت الملفات</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. يقرؤها الذكاء الاصطناعي</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. تُرتَّب الملفات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>لا يمكن الاحتفاظ بنسخة من ملف الإعدادات التالف.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>لا يُتعرَّف على نوع المستند إلا من كلماته المفتاحية: يقارنها التطبيق بنوع المستند الذي يذكره النموذج اللغوي. يلزم وجود كلمة واحدة على الأقل — فبدون كلمة مفتاحية لا يُتعرَّف على النوع أبدًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>مئة فاتورة، جدول واحد.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>مئة فاتورة، جدول واحد. حقول كل فاتورة في أعمدة، ومجاميع، وتصدير إلى Excel.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>قاعدة معرفة مع دردشة: اسأل مستنداتك واحصل على إجابات مع مصادرها – وكل ذلك على حاسوبك.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>واجهة HTTP محلية لـ FileMaker والبرامج النصية والأتمتة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>الأمر السريع تعليمة محفوظة. اكتب /الاسم في الدردشة، ويمكن أن يليه سؤال: تذهب التعليمة إلى النموذج جزءًا إضافيًا من الموجّه، والسؤال هو ما يبحث عنه البحث. من دون سؤال تكون التعليمة نفسها هي السؤال.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>الأمر السريع تعليمة محفوظة. اكتب /الاسم في الدردشة، ويمكن أن يليه سؤال: تذهب التعليمة إلى النموذج جزءًا إضافيًا من الموجّه، والسؤال هو ما يبحث عنه البحث. من دون سؤال تكون التعليمة نفسها هي السؤال. الأمر السريع لقاعدة المعرفة يتقدّم على الأمر العام الذي يحمل الاسم نفسه. إجراء مدمج وليس أمرًا سريعًا: /compact يكثّف المحادثة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>مجلد مسح ضوئي: الملفات التي تظهر حديثًا في هذا المجلد يُعاد تسميتها وتُضاف إليها وسوم تلقائيًا – وهو مثالي كمجلد هدف لماسح المستندات. الملفات الموجودة في المجلد عند اختياره تبقى كما هي؛ والمجلدات الفرعية فقط إذا أدرجتها. تنتظر المعالجة حتى تُكتب الملفات بالكامل. الملفات التي تصل أثناء إغلاق التطبيق تُلتقط عند تشغيله التالي – فعّل التشغيل عند تسجيل الدخول ليظل المجلد مراقَبًا كلما سجّلت الدخول.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>تعذّر إنشاء اتصال آمن بالخادم.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>اكتمل تحميل نموذج الذكاء الاصطناعي «%1$@» (%2$.0f ث).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>مفتاح API</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>مفتاح API (اختياري)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>أُرسل طلب API إلى %1$@ (النموذج: %2$@) …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>وصلت استجابة API (عدد الأحرف: %d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API: عدد الرموز الشريطية/رموز QR المتعرَّف عليها في المستند: %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API: عدد الرموز الشريطية/رموز QR المتعرَّف عليها في الصورة: %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API: نوع المستند «%@» حدّده المستدعي – تم تخطي تحليل التسمية.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API: لا يوجد نص قابل للبحث – بدأ التعرف الضوئي على النص (OCR) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API: اكتمل التعرف الضوئي (عدد الأحرف المتعرَّف عليها: %d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API: لم يُجب النموذج – يُعاد النص والرموز الشريطية دون اسم ونوع: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API: لم يُجب النموذج – يُعاد النص والرموز الشريطية والبيانات الوصفية دون اسم ووصف: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>حول %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>حول Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>كم كلمة تقريبًا؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>تعذّر تفعيل الوصول إلى «%@».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>مُنح الوصول إلى «%@» وحُفظ للمرات القادمة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>يلزم الوصول إلى المجلد «%@» – يُعرض مربع الاختيار …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>إجراءات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>إضافة نوع مستند</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>إضافة حقل</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>إضافة حقل إلى هذه المجموعة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>إضافة أمر سريع</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>يُضاف إلى كل ملف يعالجه Quillmark، أيًّا كان نوع مستنده – مثلًا للعثور عليها جميعًا في مدير الملفات. افصل بين الوسوم بفواصل. الوسوم الموجودة على الملف تبقى؛ اتركه فارغًا إن لم ترد أي وسم.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>يُضاف إلى كل طلب لهذا المزوّد. يضبط التطبيق النموذج والرسائل والبث بنفسه – ولا يمكن تجاوزها.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>تحليل متقدم للصور والمستندات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>ضد ماذا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>التجميع</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>جميع أنواع المستندات في الملف مطابقة لما لديك – لا شيء للاستيراد.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>السماح بالوصول</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>السماح بمزوّدين آخرين كبديل</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>موجود بالفعل على هذا الحاسوب – مشترك مع Corvellan وTarnwick وPellbrook. لا حاجة إلى التنزيل.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>قرّر أيضًا أيّ أنواع المستندات هذه يناسب الصورة، وضع اسمه في &quot;documentType&quot; – أو null إن لم يناسب أيٌّ منها: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>صِف أيضًا ما يظهر في الصورة ثلاث مرات: &quot;descriptionShort&quot; في جملة واحدة (مناسبة كنص بديل)، و&quot;description&quot; في جملتين إلى ثلاث، و&quot;descriptionLong&quot; بالتفصيل في فقرة واحدة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>حفظ البيانات المستخرجة أيضًا في ملف منفصل (ما يُسمّى الملف المرافق)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>مراقبة كل مجلد داخل المجلد المراقَب أيضًا. الملفات الموجودة في المجلدات الفرعية عند تفعيل هذا الخيار تبقى كما هي. ومع وجود مجلد هدف تحتفظ الملفات المعالَجة بمجلدها الفرعي هناك.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>موجّه التحليل لمستندات PDF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>أجب بصيغة JSON: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>الإجابة عن الأسئلة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>طلب</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>يُطبَّق حين لا تطابق أي كلمة مفتاحية لنوع مستند آخر. مُعطَّل في كل مكان افتراضيًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>المطلوب</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>هل ذُكر الصافي والضريبة والإجمالي، وهل الحساب صحيح؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>هل توجد تحية افتتاحية وختامية؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>هل ذُكر اسم الطفل والصف؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>حسب الإعداد، لا تُنشأ [ملفات مرافقة](quillmark:sidecar).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>اعتبارًا من متى يجب أن ينتهي؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>اسأل عن التفاصيل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>اسأل مستنداتك. إجابات مع مصادرها، بلا سحابة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>اسأل مستنداتك: قاعدة معرفة مع دردشة وإجابات مع مصادرها – على حاسوبك.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>الجمهور</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>أعمدة</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>أفضل توازن بين الجودة والسرعة للمستندات والصور معًا</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>أفضل جودة نصية دون دعم الصور – خيار متين لملفات PDF والمستندات الممسوحة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>تدوينة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>مدمجة في التطبيق – متاحة دائمًا، لا حاجة إلى إضافة شيء:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>بحلول متى يجب أن يصل الاعتراض؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>بحلول متى يجب إصلاحه؟</translation>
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
        <translation>البيانات الوصفية للكاميرا في الصورة:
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
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>الإلغاء قبل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>تحقق الآن</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>فشل التحقق: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>التحقق من وجود تحديثات تلقائيًا</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>التحقق معلّق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>التحقق: اختُصرت المسوّدة إلى %d حرفًا من أجل النموذج.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>التحقق: لم يُرجع النموذج JSON مقروءًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>الطفل</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>اختيار مجلد…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>اختيار المجلد الهدف…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>اختر محورًا سينيًا وقيمة واحدة على الأقل للمحور الصادي.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>اختر بُعدًا واحدًا على الأقل للصفوف.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>اختر المجلد الذي يحتوي على ملفات نموذج MLX (config.json، والأوزان، والمُرمِّز).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>اختر مجلد الملفات المعالَجة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>اختر المجلد المراد مراقبته</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>اختر ذكاءك الاصطناعي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>الصف</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>العميل</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>سحابي، يتطلب مفتاح API</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>الشيفرة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>حقول شائعة</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>إنشاء المستندات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>تكثيف المحادثة حتى الآن (/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>تكثيف المحادثة حتى الآن في ملخص واحد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>يكثّف المحادثة حتى الآن في ملخص واحد، لتبقى المحادثات الطويلة ضمن نافذة السياق. تبقى الرسائل المثبّتة كما هي.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>مُعدّ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>أكّد الاستلام باختصار</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>أكّد الاستلام في جملتين أو ثلاث، وأعلن عن رد مفصّل قريبًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>أُلغي اختبار الاتصال.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>فشل اختبار الاتصال: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>بدأ اختبار الاتصال …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>نجح اختبار الاتصال.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>التواصل مع المطوّر…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>نافذة السياق (رموز)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>المتابعة مع الملفات التي كانت لا تزال مفتوحة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>العقد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>نهاية العقد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>رقم العقد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>المقاول</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>نسخ الجدول</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>يستطيع Corvellan مراقبة الأرشفة أيضًا: تصل المستندات إلى قاعدة المعرفة فورًا ويمكن سؤالها.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>يكلّف طلبًا واحدًا للنموذج لكل صورة ويستغرق وقتًا أطول بوضوح. إذا اختلفت نسخة النموذج كثيرًا عن النص المتعرَّف عليه، فإنها تُهمَل: نص خشن خير من نص مختلَق.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>تعذّر تغيير التشغيل عند تسجيل الدخول: %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>تعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>تعذّر نقل «%1$@» إلى المجلد الهدف: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>تعذّر طلب إذن الإشعارات: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>إنشاء بنية</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>منتقاة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>غير متاح حاليًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>العميل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>رقم العميل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>رقم العميل</translation>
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
        <translation>التاريخ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>الموعد النهائي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>الموعد المحدد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>اعتذر بلطف</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>ارفض الطلب بلطف، واذكر سببًا موجزًا، واقترح بديلًا إن أمكن.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>افتراضي — متاح فورًا، على الجهاز، بلا تنزيل. مُحسَّن لمستندات النصوص وPDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>العيب</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>إبلاغ عن عيب</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>حذف نوع المستند</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>حذف النموذج المنزَّل «%1» من القرص؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>حذف هذا الأمر السريع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>مدة التسليم</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>اكتمل استخراج التفاصيل (عدد الحقول: %d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>فشل استخراج التفاصيل: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>بدأ استخراج التفاصيل (%@) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>من تطوير Veltane GmbH</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>تشخيصات لحل المشكلات: يسجّل سجل التصحيح كل طلب إلى النموذج اللغوي، ولا تصل تقارير الأعطال إلى Veltane إلا إذا سمحت بذلك. لا شيء هنا يغيّر طريقة معالجة المستندات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>حقول مختلفة – أعد القراءة</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>يختلف في: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>وصول مباشر دون OpenRouter، عبر واجهة Anthropic المتوافقة مع OpenAI. أنشئ المفتاح على %@ – وتُحتسب تكلفة الاستخدام من Anthropic.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>وصول مباشر دون OpenRouter. أنشئ المفتاح على %@ – وتُحتسب تكلفة الاستخدام من OpenAI.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>تجاهل تغييراتي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>لا تلتزم بعد – اطرح أسئلة دقيقة عن التفاصيل التي لا تزال ناقصة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>مستند</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>تسمية المستندات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>نوع المستند</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>أنواع المستندات</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>أنواع المستندات: التعرف والوسوم واستخراج التفاصيل</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>عدد أنواع المستندات المصدَّرة: %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>تم استيراد أنواع المستندات: %1$d جديد، %2$d مستبدَل، %3$d دون تغيير، %4$d متخطّى.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>تحوّل أنواع المستندات ما يتعرف عليه النموذج اللغوي إلى قواعدك: الكلمات المفتاحية التي تميّز النوع، ووسوم مدير الملفات التي يحصل عليها، والحقول المستخرجة منه. يمر كل ملف مُفلَت أو مراقَب بهذه القائمة. هذه القائمة مشتركة مع Corvellan وTarnwick على هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>أنواع المستندات: احتُفظ بالملف غير المقروء %1$@ باسم %2$@ قبل استبداله.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>أنواع المستندات: تعذّر نسخ الملف غير المقروء %@ ولم يُستبدل.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>أنواع المستندات: تعذّر نسخ القائمة المحفوظة غير المقروءة ولم تُستبدل.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>أنواع المستندات: احتُفظ بالقائمة المحفوظة غير المقروءة باسم %@ قبل استبدالها.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>هل يذكر ما الذي يجب أن يحدث بدلًا من ذلك؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>هل يذكر ما يجب أن يحدث للخصم المباشر؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>هل يذكر متى يمكن السماح لأحد بالدخول؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>هل يبقى قصيرًا، بلا تفاصيل طبية؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>هل تقول الخاتمة ما يجب أن يفعله القارئ أو يتذكره؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>هل تحمل الفاتورة رقمًا؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>هل تقول البداية موضوع النص خلال الجمل الثلاث الأولى؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>هل تبقى النبرة موضوعية، بلا تهديد؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>هل تبقى النبرة موضوعية؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>عدم الإرسال</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>عدم العرض مجددًا</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>تنزيل النموذج «%1» من Hugging Face الآن؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>التنزيل الآن</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>حجم التنزيل: %1. يُخزَّن النموذج محليًا ويعمل بالكامل على هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>نزّل هذا النموذج لاستخدامه</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>منزَّل</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>نُقلت النماذج المنزَّلة إلى مجلد النماذج المشترك – يمكن لتطبيقات Veltane الأخرى استخدامها من هناك دون تنزيلها مجددًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>جارٍ تنزيل النموذج المحلي «%@» …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>فشل تنزيل النموذج المحلي: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>اكتب مسودة رسالة بريد إلكتروني للرد بأسلوب مهذب استنادًا إلى الإجابة، بلغة السؤال. قصيرة ورسمية، من دون سطر موضوع.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>اسحب ملفات PDF أو الصور إلى النافذة، أو أفلتها على أيقونة شريط المهام.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>اسحب الملفات أو المجلدات إلى هنا</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>أفلِت المستندات – والتطبيق يتولى الباقي.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>تعذّرت قراءة العنصر المُفلَت كملف.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>الاستحقاق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>تاريخ الاستحقاق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>مستحق منذ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>مستحق اليوم</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>يُعاد تسمية كل ملف تسمية ذات معنى وتُضاف إليه وسوم في مدير الملفات – جاهز للأرشفة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>تحرير نوع المستند</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>تحرير المشروع</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>تحرير نوع المستند</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>مرفق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>خطأ في %1$@: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>تقييم الإيصالات</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>كل ملف في المجلد المراقَب قد عولج بالفعل أو على وشك أن يُعالج.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>أمثلة – أضف بنقرة واحدة:</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>تصدير أنواع المستندات …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>معلمات إضافية</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>معلمات إضافية (JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>المعلمات الإضافية غير قابلة للاستخدام: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>الاستخراج</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>يقرأ الاستخراج الحقول المحددة لنوع المستند هذا من كل مستند مطابق. يكتب Quillmark النتيجة في الملف المرافق (JSON أو CSV) بجوار المستند – اختر الصيغة في صفحة «الأرشفة». بدون ملف مرافق لا يعمل الاستخراج.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>احتياطي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>الأتعاب</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>جلب النماذج المتاحة من الخادم</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>جارٍ جلب النماذج المتاحة: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>جارٍ جلب النماذج …</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>الحقول (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>حقول مئة إيصال في جدول، ومجاميع، وExcel: يقرؤها Corvellan لك.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>حقول كل فاتورة في أعمدة، ومجاميع، وتصدير إلى Excel.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>اكتُشف ملف: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>اسم الملف ليس UTF-8 صالحًا – تم تخطيه: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>أُعيدت تسمية الملف إلى: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>اسم الملف صحيح بالفعل: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>الملفات الموجودة مسبقًا في المجلد تبقى كما هي.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>الأرشفة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>تعذّر تعيين الوسوم: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>عُيّنت الوسوم (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>الإنهاء وفتح الإعدادات…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>الشقة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>رُفض الوصول إلى المجلد «%@» أو أُلغي.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>اكتُشف مجلد – عدد الملفات المدعومة التي عُثر عليها بشكل متكرر: %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>مراقبة المجلد متوقفة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>نموذج استمارة (بلا نوع مستند)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>قُسّمت الاستمارة إلى %1$d أشرطة (%2$d × %3$d بكسل).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>اعتبارًا من</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>اعتبارًا من متى يجب أن يسري؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>قالب عام</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>لنبدأ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>تعرّف على Corvellan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>الأسباب</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>مجموعة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>جعل النموذج يعيد قراءة النص المتعرَّف عليه</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>الصحة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>إخفاء السجل</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>أعلى جودة في هذه القائمة – يحتاج إلى أكبر قدر من الذاكرة وهو الأبطأ في الاستجابة</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>تلميح (اختياري)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>تلميح للنموذج</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>رمز Hugging Face (اختياري)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>إذا تعطّل Quillmark أو توقف عن الاستجابة، يُرسَل تقرير تقني (مكدّسات الاستدعاء ومعلومات النظام – ولا يتضمن أبدًا محتوى المستندات) عند التشغيل التالي. يمكنك تغيير ذلك في أي وقت من الإعدادات › متقدم.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>إذا ذُكر مرفق، فهل سُمّي؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>إذا تعطّل التطبيق أو توقف عن الاستجابة، يُرسَل تقرير تشخيصي تقني (مكدّسات الاستدعاء ومعلومات النظام – ولا يتضمن أبدًا محتوى المستندات) إلى Veltane عند التشغيل التالي. يساعدنا ذلك على إصلاح المشكلات أسرع.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>إذا تعطّل التطبيق، يُرسَل تقرير تشخيصي تقني (مكدّسات الاستدعاء ومعلومات النظام – ولا يتضمن أبدًا محتوى المستندات) إلى Veltane عند التشغيل التالي. يساعدنا ذلك على إصلاح المشكلات أسرع.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>تعذّر تحويل الصورة للإرسال – يُرسَل نص OCR فقط.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>تُرسَل الصورة إلى النموذج اللغوي بترميز Base64 (الوضع متعدد الوسائط).</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>التعرف على الصور</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>استيراد أنواع المستندات</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>استيراد أنواع المستندات …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>إضافة إلى ذلك، تُنشأ [ملفات مرافقة](quillmark:sidecar) بصيغة CSV تحتوي على البيانات المستخرجة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>إضافة إلى ذلك، تُنشأ [ملفات مرافقة](quillmark:sidecar) بصيغة JSON تحتوي على البيانات المستخرجة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>تضمين في السياق مجددًا</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>تضمين المجلدات الفرعية</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>إدراج قالب</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>أدرِج قالبًا، أو اكتب موجّهًا ببنية JSON، أو أنشئ بنية – وستظهر الحقول هنا بعد ذلك.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>تعليمة للنموذج، مثل «أنشئ قائمة مهام من النقاط المفتوحة. أجب بقائمة مرقّمة.»</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>فشل فحص السلامة: يختلف ملف PDF الناتج عن التعرف الضوئي عن الأصل في عدد الصفحات أو حجمها. يبقى الملف الأصلي دون تغيير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>فحص السلامة: الصفحة %1$d مختلفة (الأصل %2$d×%3$d، والنتيجة %4$d×%5$d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>مفتاح API غير صالح (HTTP 401).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>فاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>تاريخ الفاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>تاريخ الفاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>هل ذُكر حساب مصرفي أو طريقة دفع؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>هل ذُكر تاريخ للإصلاح؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>هل ذُكر موعد للتسليم أو البدء؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>هل أُعطيت المهلة الجديدة تاريخًا محددًا؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>هل ذُكرت مهلة الدفع – تاريخ أو عدد أيام؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>هل ذُكر الرقم المرجعي، إن وُجد؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>هل ذُكر تاريخ الصلاحية؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>هل طُلب تأكيد كتابي؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>هل ذُكر تاريخ انتهاء – أو «في أقرب موعد ممكن»؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>هل سُمّي كل مرفق؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>هل كل سبب واقعة يمكن التحقق منها، لا رأي؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>هل ذُكر كل يوم غياب؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>هل يذكر اعتبارًا من متى يجب أن يسري؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>هل يذكر منذ متى يوجد العيب؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>هل يظهر ما هو غير مشمول؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>هل ذُكر رقم العقد أو رقم العميل؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>هل ذُكرت المهلة، وهل لا تزال مستوفاة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>هل حُدّد القرار بمرجعه وتاريخه؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>هل ذُكرت الفاتورة الأصلية برقمها وتاريخها؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>هل ذُكر المبلغ المستحق؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>هل السعر واضح، وهل يظهر إن كان بدون الضريبة أو معها؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>هل الطلب في جملة واحدة واضحة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>هل صيغ الطلب أو السؤال بوضوح، في جملة واحدة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>هل ذُكرت الغرفة أو الجزء من الشقة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>هل ذُكرت فترة الخدمة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>هل النص مقسم بعناوين فرعية؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>هل يوجد عنوان؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>هل يوجد سطر موضوع؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>يمكن تنزيله مجددًا في أي وقت.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>يمكن تنزيله مجددًا في أي وقت. مجلد النماذج مشترك مع تطبيقات Veltane الأخرى على هذا الحاسوب – وستفقد النموذج هي أيضًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>JSON في الموجّه</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>الاستمرار في العمل في علبة النظام عند إغلاق النافذة (دون ظهور في شريط المهام)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>إبقاء هذا الحاسوب مستيقظًا أثناء تشغيل Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>اسم قاعدة المعرفة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>مصدر النموذج اللغوي</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>النموذج اللغوي</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>آخر تحقق %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>آخر يوم للإلغاء</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>تشغيل Quillmark عند تسجيل الدخول</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>اتركه فارغًا ليُكتشف تلقائيًا: يُسأل المزوّد حيثما أمكن، وإلا فمن جدول النماذج المعروفة، وإلا فالقيمة 8192.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>الترخيص: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>خطوط</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>اذكر كل موعد نهائي ومهلة إشعار وتاريخ استحقاق ورد ذكره، مع المستند الذي جاء منه، مرتبة حسب التاريخ.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>قائمة مجموعات</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>قائمة نصوص</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>جارٍ تحميل نموذج الذكاء الاصطناعي «%@» إلى الذاكرة (أول استخدام بعد التشغيل) – قد يستغرق ذلك حتى دقيقة …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>جارٍ تحميل نموذج الذكاء الاصطناعي – أول استخدام بعد التشغيل …</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>مجلد محلي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>نموذج محلي (على الجهاز)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>النموذج المحلي «%@» جاهز.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>موجّه النموذج المحلي: %d رمزًا نصيًا (دون احتساب رموز الصور هنا).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>موجّه النموذج المحلي: %d رمزًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>استجابة النموذج المحلي: %1$d رمزًا (توقف بسبب: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>النموذج المحلي: حتى %1$d رمزًا للإجابة (يستخدم الموجّه %2$d).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>النموذج المحلي: فيديو %1$.1f ث، وعدد الإطارات %2$d في %3$d مقطع.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>السجل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>الشأن</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>الحد الأقصى</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>الوسيط</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>الأدوية</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>عداد المسافة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>معرّف النموذج أو مصطلح البحث</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>اسم النموذج</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>مصدر النموذج</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>أُلغي تنزيل النموذج. تُعاد الأجزاء المنزَّلة بالفعل في المحاولة التالية.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>يمكن ضبط اسم النموذج والخيارات الأخرى في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>أعاد النموذج قراءة النص: %1$@ (احتُفظ بـ %2$.0f %% من النص المتعرَّف عليه).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>تعذّر جلب النماذج: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>المزيد من الذكاء الاصطناعي المحلي</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>خيارات أخرى (Ollama، LM Studio، OpenRouter، OpenAI، Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>نماذج MLX الأكثر تنزيلًا على Hugging Face</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>نقل للأسفل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>نقل الملفات المعالَجة إلى هنا</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>نقل للأعلى</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>نقل أو إزالة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>نقل الملفات المعالَجة إلى: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>نقل إلى مجموعة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>نُقل «%1$@» إلى «%2$@».</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>يجب أن يكون كائن JSON، مثل {&quot;top_p&quot;: 0.9}.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>مشروعي الأول</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>يسمّي المستندات ويضيف إليها الوسوم ويؤرشفها بنموذج لغوي</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>يتطلب المفتاح أعلاه – فبدون الصورة لا يملك النموذج ما يقارن به.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>لا يوجد نص ولا بيانات صورة – بقي الملف دون تغيير. نصيحة: فعّل الوضع متعدد الوسائط في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>الصافي</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>لم يُتحقق قط</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>لا يُتعرَّف عليه أبدًا: لا كلمات مفتاحية</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>دردشة جديدة</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>نوع مستند جديد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>مجموعة حقول جديدة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>قاعدة معرفة جديدة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>مشروع جديد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>المهلة الجديدة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>الموعد التالي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>الاستحقاق التالي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>لم يُضبط مفتاح API لـ %@. يُرجى مراجعة الإعدادات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>بلا استخراج</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>لم يُضبط مفتاح API لـ OpenRouter. يُرجى مراجعة الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>بلا لون (افتراضي)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>لم يُتعرَّف على تاريخ المستند – أُنشئ اسم الملف دون تاريخ.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>لم يطابق أي مقتطف السؤال بدرجة كافية – قد لا تتناول المستندات هذا الموضوع. إذا كانت المطابقات تُصفّى بصرامة زائدة، فخفّض الحد الأدنى للتشابه في الإعدادات ← البحث.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>لا توجد ملفات موجودة للمعالجة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>لم تُقرأ أي حقول بعد – انقر أولًا على «قراءة الحقول».</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>لم يُختر مجلد</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>لم يُختر مجلد للنموذج المحلي. يُرجى اختيار واحد في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>لا تطابق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>لا يوجد حقل مطابق.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>لا يملك أي نموذج في هذه القائمة كل الخصائص المحددة. أزِل مرشّحًا – أو ابحث ضمن «مخصص» عن نموذج من Hugging Face.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>لا توجد أوامر سريعة بعد.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>لا توجد مستندات مقروءة لتقديم اقتراح.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>لم يُعثر على نص مقروء في المستند.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>لم يُعثر على نص قابل للبحث – بدأ التعرف الضوئي على النص (OCR) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>لا يتوفر مخزن للأسرار: يُحتفظ بالرمز لهذه الجلسة فقط.</translation>
    </message>
    <message>
        <source>No supported files (PDF/images) found in the selection.</source>
        <translation type="vanished">لم يُعثر على ملفات مدعومة (PDF/صور) في التحديد.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>لم يُعثر على ملفات مدعومة في التحديد. يقرأ Quillmark ملفات PDF والصور والنص العادي وMarkdown وWord (docx) ونصوص OpenDocument (odt) وExcel (xlsx) وPowerPoint (pptx) وRTF وHTML ورسائل البريد الإلكتروني (eml) وملفات Pages وNumbers وKeynote.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>لا نص</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>تعذّر استخراج أي نص.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>لم يُتعرَّف على أي نص في الصورة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>لم تتبقَّ عناصر نائبة غير مُعبّأة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>غير موجود – تم تخطيه: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>ليس في السياق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>لم يُقرأ بعد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>لم يُحفظ: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>غير مدعوم على هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>ليس JSON صالحًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>عذر غياب للمدرسة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>لا ينزّل Quillmark أي شيء ولا يثبّته: احصل على الإصدار الجديد من صفحته.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>لا يُثبَّت شيء دون موافقتك. يكتفي Quillmark بإعلامك بوجود إصدار جديد؛ وتنزّله أنت بنفسك من صفحته.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>مدة الإشعار</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>فهم أفضل للصور بوضوح من نماذج 7B – يحتاج إلى ذاكرة ووقت أكثر</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>تعذّر عرض الإشعار: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>اكتمل التعرف الضوئي (عدد الأحرف المتعرَّف عليها: %d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>اكتمل التعرف الضوئي – حُفظ ملف PDF قابل للبحث (عدد الأحرف المتعرَّف عليها: %d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>التعرف الضوئي، الصفحة %1$d/%2$d: عدد كتل النص المتعرَّف عليها %3$d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>بدأ التعرف الضوئي على النص (OCR) للصورة: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>النص المتعرَّف عليه ضوئيًا في الصورة:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Objection</source>
        <translation>اعتراض</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>الجهة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>لا تزال النسخ الاحتياطية الأقدم في مجلد Backups تحتفظ بهذه البيانات دون تشفير. احذفها إذا كان يجب ألا توجد البيانات إلا في الخزنة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>نسخة أقدم – أعد القراءة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama أو LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>في أي يوم أو أيام؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>تعمل الخيارات على الجهاز بالكامل على هذا الحاسوب — لا شيء يغادر حاسوبك.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>فعّله فقط إذا كان النموذج المضبوط متعدد الوسائط (مثل llava وgpt-4o وllama-3.2-vision). وإلا يُرسَل النص المتعرَّف عليه ضوئيًا فقط.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>لا يلزم إلا للنماذج التي تتطلب حسابًا على Hugging Face. يبقى الرمز على هذا الحاسوب ولا يُرسَل إلا إلى %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>فتح Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>المبلغ المستحق</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>اختياري. تُضاف هذه الوسوم إلى الملف، حيث يعرضها مدير الملفات، بمجرد التعرف على هذا النوع.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>رقم الطلب</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>وإلا فسيستمر حتى %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>هل تريد استبدالها بنسختك أم تجاهل تغييراتك؟ النسخة الأخرى موجودة بالفعل في القائمة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>صورة خاصة…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>يحتوي ملف PDF بالفعل على نص قابل للبحث (عدد الأحرف: %d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>لا يحتوي ملف PDF على نص يمكن التعرف عليه – بقي الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — أو أفلتها على أيقونة شريط المهام</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>إيقاف مراقبة المجلد مؤقتًا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>تذكير بالدفع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>أجل الدفع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>تثبيت في السياق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>مثبّت – دائمًا في السياق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>معالجة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>معالجة %lld ملفًا موجودًا؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>معالجة الملفات الموجودة…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>تبقى الملفات المعالَجة في المجلد المراقَب</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>جارٍ معالجة الملفات …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>أوقف المستخدم المعالجة – عدد الملفات التي لا تزال مفتوحة: %d. «استئناف» يتابع.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>أوقف المستخدم المعالجة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>اسم المشروع</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Prompt</source>
        <translation>الموجّه</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Propose a meeting</source>
        <translation>اقترح اجتماعًا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>المزوّد</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>المزوّدون (فقط)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>الربع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>سؤال وجواب</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>الأوامر السريعة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>الأوامر السريعة (كل قواعد المعرفة)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>الأوامر السريعة لقاعدة المعرفة هذه</translation>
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
        <translation>الإصدار Quillmark %1$@ متاح – لديك %2$@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>تعليمات Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>انتهى Quillmark مرتين متتاليتين أثناء العمل على %@ – وُضع الملف جانبًا ولن يُعاد إلى قائمة الانتظار. لإعادة المحاولة، غيِّر الملف أو سلِّمه مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>Quillmark محدَّث.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>يسمّي Quillmark مستنداتك بالذكاء الاصطناعي: يتعرف على نوع المستند، ويقترح أسماء ملفات ذات معنى، ويضيف الوسوم، ويمكنه كتابة البيانات المستخرجة بجوار الملف. مجاني، ويمكنه العمل بالكامل على حاسوبك.</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>يسمّي Quillmark ملفاتك. ويفهمها Corvellan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>يسمّي Quillmark مستنداتك ويضيف إليها الوسوم ويؤرشفها – مجانًا وبلا حدود. ثلاثة أمور يتركها لأخيه الأكبر:</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>يحتاج Quillmark إلى نموذج لغوي لتسمية ملفاتك – يعمل النموذج المحلي الموصى به على هذا الحاسوب بعد تنزيل واحد. يمكنك تبديل النموذج لاحقًا في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>بدأ Quillmark. ملف السجل: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>يبقى Quillmark مجانيًا. Corvellan هو الأخ الأكبر لمن يريد سؤال مستنداته وتقييمها وربطها.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>إنهاء Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>الإنهاء مع نموذج محلي محمَّل – يُتخطّى تفكيك النموذج.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>عرض سعر</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>حقول نادرة الاستخدام (%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>فشلت إعادة القراءة بالنموذج: %@ – يُستخدم النص المتعرَّف عليه.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>قراءة النموذج المرفق كجدول – مع نوع مستند اختياريًا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>اقرأ هذه الصورة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>قراءة الاستمارات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>يقرأ نموذجًا أو صورة مرفقة كجدول بدلًا من الإجابة عن سؤال. «/extract فاتورة» يقرؤه وفق نوع مستند بهذا الاسم.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>يقرأ الاستمارات المكتوبة بخط اليد، لكنه يخطئ في الأرقام كثيرًا. نموذج رؤية أكبر أفضل هنا بوضوح.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>جاهز – يعمل بالكامل على هذا الحاسوب، بلا حاجة إلى تنزيل.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>الإيصالات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>وصلت استجابة فارغة أو غير متوقعة من النموذج اللغوي.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>الكلمات المفتاحية للتعرف</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>النص المتعرَّف عليه:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>يسجّل كل طلب إلى النموذج اللغوي وكل استجابة منه حرفيًا في debug.log. قد يحتوي على محتوى المستندات – فعّله لحل المشكلات فقط.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>إزالة النموذج المنزَّل من القرص</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>إزالة الحقل</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>أُزيل النموذج المنزَّل «%@».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>فشلت إعادة التسمية (%@) – جارٍ طلب الوصول إلى المجلد …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>الإصلاح بحلول</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>استبدال موجّه الاستخراج الحالي بهذا القالب؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>فُتحت مسودة الرد في برنامج البريد لديك – راجعها وأرسلها من هناك.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>رد إيجابي (رسمي)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>رد إيجابي (غير رسمي)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>رد بإيجابية ووافق على الطلب. مخاطبة رسمية، بلطف وشمول.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>رد بإيجابية ووافق على الطلب. مخاطبة غير رسمية وشخصية، بلطف وشمول.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>إعادة تعيين الموجّه إلى النص الافتراضي؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>إعادة التعيين إلى الافتراضي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>كانت الاستجابة مع الصورة مشوَّهة – إعادة المحاولة بنص OCR فقط.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>استئناف (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>استئناف مراقبة المجلد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>الاستئناف – الملفات المتبقية: %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>سؤال البحث بعد إعادة صياغته</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>النموذج نفسه، وأنواع المستندات نفسها، ولا شيء يُعدّ مرتين.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>يحفظ ملفًا مرافقًا صغيرًا بجوار كل مستند عولج بالسحب والإفلات – بالاسم نفسه وامتداد مختلف (مثل &quot;Invoice.pdf&quot; ← &quot;Invoice.json&quot;). يحتوي على كل ما استخرجه الذكاء الاصطناعي: نوع المستند، والوسوم، والرموز الشريطية، وحقول الاستخراج، والنص المتعرَّف عليه. يبقى المستند نفسه دون مساس، ولا يُستبدل أي ملف موجود أبدًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>البحث في الحقول</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>بحث …</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>تعرّف على Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>اختيار النموذج</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>حدّد مقطعًا أولًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>اختيار هذا النموذج</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>إرسال تقارير الأعطال إلى Veltane</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>إرسال تقارير الأعطال إلى Veltane؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>إرسال الصور بترميز Base64 مباشرة إلى النموذج اللغوي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>المرسِل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>يُرسَل مع كل طلب:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>السلسلة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>خدمة تطبيقات أخرى</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>عنوان URL للخادم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>خطأ في الخادم (HTTP %1$d): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>تعذّر حفظ الإعدادات: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>مساعد الإعداد…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>أنواع المستندات المشتركة: عُثر على %1$d نوع، وأُضيف %2$d من أنواع هذا التطبيق.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>أنواع المستندات المشتركة: أُنشئ الملف بـ %d نوع من هذا التطبيق.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>أنواع المستندات المشتركة: تعذّرت كتابة الملف %@؛ ستُدمج أنواع هذا التطبيق عند التشغيل التالي.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>أنواع المستندات المشتركة: حاوية المجموعة غير متاحة – يحتفظ هذا التطبيق بأنواعه الخاصة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>عرض سجل التصحيح</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>عرض ملف السجل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>عرض الأيقونة في علبة النظام</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>إظهار إشعار عند الانتهاء</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>يعرض إشعارًا على سطح المكتب بعد معالجة كل الملفات المُفلَتة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>تعذّر حفظ الملف المرافق: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>حُفظ الملف المرافق: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>منذ متى</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>منذ متى الأمر كذلك؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>منع السكون غير متاح: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>منع السكون متوقف – قد يدخل هذا الحاسوب في وضع السكون مجددًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>منع السكون مفعّل – يبقى هذا الحاسوب مستيقظًا أثناء تشغيل Quillmark.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>الأصغر والأسرع – جيد للمستندات القصيرة المنظَّمة جيدًا</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>التخصص</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>أعمدة مكدسة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>بدء استخدام Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>لا يزال في النص: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>إيقاف المعالجة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>أوقفه المستخدم: %@ – يبقى الملف في قائمة الانتظار.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>اقترح مكالمة قصيرة أو اجتماعًا لمناقشة الأمر، واعرض فترتين زمنيتين.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>لخّص المستندات ذات الصلة في خمس نقاط. اذكر المصدر لكل نقطة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>ملخص المحادثة السابقة – يحلّ محلّ الأدوار الأقدم في الموجّه</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>رمز</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>نموذج النظام (على الجهاز)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>موجّه نموذج النظام (على الجهاز): %d رمزًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>وسم لكل ملف معالَج</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>الوسوم</translation>
    </message>
    <message>
        <source>Tags could not be set: %@</source>
        <translation type="vanished">تعذّر تعيين الوسوم: %@</translation>
    </message>
    <message>
        <source>Tags set (%1$@): %2$@</source>
        <translation type="vanished">عُيّنت الوسوم (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>إخراج من السياق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>المدة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>تاريخ الإنهاء</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>اختبار الاتصال بنموذج الذكاء الاصطناعي</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>جارٍ الاختبار …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>استُخرج النص من %1$@ (عدد الأحرف: %2$d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>قُرئ الملف النصي (عدد الأحرف: %d).</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>لا يمكن بدء التعرف على النص: بيانات اللغة الخاصة بلغات المستند مفقودة أو تالفة.</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>فشل التعرف على النص.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>لم يجد التعرف على النص شيئًا – قرأ النموذج الصورة بنفسه (دون تحقق).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>اقتُطع النص إلى %d حرفًا لطلب النموذج اللغوي.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>لا يلزم مفتاح API إلا إذا كان خيار «Require API key» مفعّلًا في إعدادات خادم LM Studio.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>يُرسَل مفتاح API دون تشفير (http://) إلى %@. استخدم https:// للخوادم على حواسيب أخرى.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>تعذّرت قراءة استجابة النموذج اللغوي بصيغة JSON: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>تعذّر إنشاء سياق PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>تعذّر فتح ملف PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>ملف PDF فارغ.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>ملف PDF تالف وتعذّر فتحه.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>ملف PDF محمي بكلمة مرور وتعذّر فتحه.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>عنوان URL غير صالح.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>يخبر موجّه التحليل النموذجَ اللغوي كيف يقرأ المستند المُفلَت: أيّ تاريخ ونوع مستند وتفاصيل يستنتجها لاسم الملف. لا تغيّره إلا إذا كانت التسمية لا تناسب مستنداتك. يُستبدل العنصر النائب {{DOKUMENTTEXT}} بنص المستند المتعرَّف عليه ويجب أن يبقى؛ ويجب أن تظل النتيجة JSON بالحقول &quot;date&quot; و&quot;type&quot; و&quot;details&quot;.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>أُوقفت الإجابة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>تعذّرت قراءة الصورة المرفقة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>التعرف المدمج على النصوص سريع وقابل للتكرار، لكنه يمزّق الجداول ويخلط ترتيب القراءة. يحصل النموذج على الصورة والنص المتعرَّف عليه معًا ولا يصحّح إلا ما هو خاطئ بوضوح – وتصبح الجداول بصيغة Markdown.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>عنوان URL المضبوط للخادم غير صالح. يُرجى مراجعة الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>احتُفظ بملف الإعدادات التالف باسم %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>خدمة الإشعارات في سطح المكتب غير متاحة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>فُهرس مخزن المستندات باستخدام نموذج تضمين مختلف. يُرجى إعادة الفهرسة من الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>نص المستند أعلاه مرتَّب حسب الموضع: سطر واحد من الاستمارة في كل سطر، والخلايا مفصولة بـ &quot; | &quot;، وخلف كل خلية موضعها الأفقي على الورقة بالنسبة المئوية. الخلايا ذات المواضع المتقاربة تنتمي إلى العمود نفسه، حتى عبر الأسطر. هذا الترتيب مأخوذ من إحداثيات مقيسة، لا من تفسير — فثق به فيما يتعلق بما ينتمي بعضه إلى بعض. الخلية الغائبة عن سطر لم تكن مقروءة: قيمة ذلك الحقل null، ولا يجوز لك إزاحة الخلايا الباقية لسد الفراغ.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>يُتعرَّف تلقائيًا على نوع المستند وأهم التفاصيل وأي رموز شريطية.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>يُعاد تسمية المستندات وفق قواعدك، وتُضاف الوسوم حيث يكون ذلك مضبوطًا.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>تعذّر حفظ التنزيل: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>فشل تنزيل «%@» من مركز النماذج أو وصل تالفًا. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>تعذّرت إزالة النموذج المنزَّل «%@» بالكامل.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>لم يُرجع نموذج التضمين أي متجه للنص، لذا تعذّر البحث في المستندات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>المعلمات الإضافية في الإعدادات غير قابلة للاستخدام: %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>لا يحتوي الملف على أنواع مستندات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>لا يحتوي الملف على مسار صوتي مقروء.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>تعذّرت قراءة الملف بوصفه تصديرًا لأنواع المستندات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>تعذّرت قراءة الملف: تعذّر بدء عملية القراءة الخاصة به. تُرك الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>تعذّرت قراءة الملف: لم تنتهِ عملية القراءة الخاصة به خلال %d ثانية. تُرك الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>تعذّرت قراءة الملف: انتهت عملية القراءة الخاصة به بشكل غير متوقع (رمز الخروج %d). تُرك الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>تعذّرت قراءة الملف: أعطت عملية القراءة الخاصة به إجابة لا يمكن فهمها. تُرك الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>تعذّرت قراءة الملف: توقفت عملية القراءة الخاصة به (%@). تُرك الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>تعذّرت قراءة الملف: استخدمت عملية القراءة الخاصة به ذاكرة أكثر من المسموح. تُرك الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>لا يحتوي الملف على مسار فيديو.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>تغيّر الملف أثناء قراءته – يُحتفظ بالملف الأحدث.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>لا يمكن إنشاء المجلد %@.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>تعذّر تحميل الصورة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>النموذج اللغوي المستخدَم – غيّره في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>النموذج اللغوي يقرأ: يسمّي مستنداتك ويتعرف على نوعها ويستخرج الحقول. إنه الجزء الذي يفكّر – اختره هنا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>لم ينتهِ النموذج المحلي خلال %d ث. أُلغيت الإجابة؛ تحقق من ضغط الذاكرة على هذا الحاسوب (مراقب النظام) ومن حجم النموذج.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>لم يُنتج النموذج المحلي أي رمز خلال %d ث. أُلغيت الإجابة؛ تحقق من ضغط الذاكرة على هذا الحاسوب (مراقب النظام) ومن حجم النموذج.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>بيئة تشغيل النماذج المحلية غير متاحة في هذا الإصدار. يُرجى اختيار مزوّد آخر في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>تعذّر تحميل النموذج المحلي «%@» أو تشغيله: ملفاته غير مكتملة أو تالفة أو من نوع لا تدعمه بيئة التشغيل المحلية.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>لم يُنزَّل النموذج المحلي «%@» بعد. يُرجى تنزيله من الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>تعذّر إنشاء مسودة البريد: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>أضاف النموذج أرقامًا غير موجودة في النص المتعرَّف عليه: %@ – تحقق منها.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>لم يُجب النموذج عن هذه النقطة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>لم يُجب النموذج بقائمة حقول صالحة للاستخدام.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>لم يقبل النموذج الصورة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>لا يضم مركز النماذج نموذجًا باسم «%@».</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>رفض مركز النماذج الوصول إلى «%@»: فهو خاص أو مقيَّد. وافق على شروطه في المركز وأدخل رمز الوصول الخاص بك في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>يُخزَّن النموذج محليًا ويعمل بالكامل على هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>لم يُرجع النموذج أي شيء.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>أعاد النموذج قيمًا غير مقروءة في حقول الأرقام – عُيّنت إلى null.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>لم تذكر إجابة النموذج تاريخًا ولا نوعًا ولا تفاصيل – يحتفظ الملف باسمه.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>إجابة النموذج لا تحتوي على &quot;filename&quot;.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>لم تكن إجابة النموذج JSON صالحًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>اختلفت قراءة النموذج كثيرًا عن النص المتعرَّف عليه (احتُفظ بـ %.0f %%) – أُبقي على النص المتعرَّف عليه.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>انقطع اتصال الشبكة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>لا يزال النموذج الذي على الجهاز قيد التنزيل. يُرجى المحاولة بعد قليل.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>لا يمكن كتابة مسار البرنامج في مُدخل تشغيل تلقائي.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>لا يحتوي الموجّه على بنية JSON مقروءة، لذا لا يمكن تحرير الحقول إلا في النص.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>الاستعلام متداخل بعمق كبير.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>الرد أطول من أن يُسلَّم إلى برنامج البريد.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>انتهت مهلة الطلب.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>مثل «/extract»</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>مثل «/extract» – الاسم الثاني موجود لأن واجهة REST API تسمّيه هكذا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>لا يستطيع نموذج الذكاء الاصطناعي المحدد معالجة الصور. اختر من الإعدادات نموذجًا محليًا يدعم التعرف على الصور أو نموذجًا سحابيًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>لا يستطيع نموذج الذكاء الاصطناعي المحدد كتابة المستندات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>النموذج المحلي المحدد نصي فقط ولا يمكنه استخدام الصور.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>لا يستطيع النموذج المحدد (%@) رؤية الصور – استُخدم النص المتعرَّف عليه فقط.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>لا يستطيع النموذج المحدد (%@) رؤية الصور. لم تُحلَّل الصورة – اختر نموذجًا يدعم الصور في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>أعاد الخادم التوجيه إلى عنوان لا يمكن استخدامه.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>أعاد الخادم التوجيه مرات كثيرة جدًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>لم يُبلغ الخادم عن أي نماذج.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>استجابة الخادم كبيرة جدًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>أصغر نموذج هنا يقرأ الصور – سريع وجيد بما يكفي للمستندات الممسوحة النظيفة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>نموذج النظام (على الجهاز) غير متاح حاليًا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>نموذج النظام (على الجهاز) غير مفعّل. يُرجى تفعيله في إعدادات النظام.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>نموذج النظام (على الجهاز) غير مدعوم على هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>لا يزال نموذج النظام (على الجهاز) قيد التحضير. يُرجى المحاولة بعد قليل.</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>نموذج النظام (على الجهاز) نصي فقط – تم تجاهل الصورة، ولا يزال نص OCR مستخدَمًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>لا يستطيع نموذج النظام في هذا الإصدار معالجة سوى مستندات النصوص وPDF – لا الصور الفوتوغرافية ولا الصور الأخرى. إذا أردت تحليل الصور، [فانقر هنا](quillmark://vision-models) لتنزيل نموذج مناسب.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>لم يعد المجلد الهدف متاحًا – تبقى الملفات المعالَجة في المجلد المراقَب.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>الملف النصي فارغ – بقي الملف دون تغيير.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>فشل التحقق من التحديثات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>أجابت خلاصة التحديث برمز حالة HTTP %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>تعذّر تحميل خلاصة التحديث: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>خلاصة التحديث أكبر من %d ميبيبايت.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>خلاصة التحديث ليست appcast (خلاصة RSS للإصدارات).</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">خلاصة التحديث ليست XML صالحًا (السطر %1$d: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>خلاصة التحديث ليست XML صالحًا (السطر %d).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>لا تذكر خلاصة التحديث أي إصدار برقم نسخة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>يجب أن تكون خلاصة التحديث عنوان https، لا «%@».</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>أُعيد توجيه خلاصة التحديث بعيدًا عن https.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>تعذّرت قراءة الفيديو – لم يمكن استخراج أي إطار.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>لم يعد المجلد المراقَب متاحًا. يُرجى اختياره مجددًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>أنواع المستندات هذه موجودة بالفعل بإعدادات مختلفة. التخطي يُبقي على أنواعك؛ وكل ما عدا ذلك اعتُمد دون إشعار.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>يضبط التطبيق هذه الحقول بنفسه ولا يمكن تجاوزها هنا: %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>لا يتضمن هذا الإصدار خلاصة تحديث، لذا لا يمكنه البحث عن تحديثات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>يقرأ هذا الأمر صورة مرفقة. أرفق صورة أو مسحًا ضوئيًا أولًا – ثم يقرؤها «/extract» كجدول.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>لا يوجد في سطح المكتب هذا علبة نظام، لذا لا يستطيع Quillmark الاستمرار في العمل فيها. إغلاق النافذة يُنهي التطبيق ما لم يكن هناك مجلد مراقَب.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>غُيّر نوع المستند هذا في تطبيق آخر في هذه الأثناء.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>ينقص هذا التنزيلَ الملفُ «processor_config.json» – وبدونه يُحمَّل النموذج للنصوص فقط وتُهمَل الصور. احذفه ونزّله مجددًا، أو اختر نموذجًا آخر.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>هذا الملف ليس تصديرًا لأنواع المستندات من Corvellan.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>يستخدم هذا الملف تنسيق أنواع المستندات %d الذي لا يستطيع هذا الإصدار قراءته.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>لا يحتوي مستند iWork هذا على معاينة – يُرجى تصديره بصيغة PDF وإضافته.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>هذه استمارة مُعبّأة. أعِد محتواها بصيغة JSON ولا شيء غير ذلك.

كوّن المفاتيح من تسميات الاستمارة نفسها: بأحرف صغيرة، ودون مسافات، ودون علامات تشكيل. الحقول التي تظهر مرة واحدة (الاسم، والتاريخ، ورقم الورقة) توضع في المستوى الأعلى. الجدول الذي تتكرر أسطره يوضع في مصفوفة اسمها &quot;rows&quot;، كائن واحد لكل سطر، بالمفاتيح نفسها في كل سطر.

كل حقل يحمل معلومة واحدة فقط بالضبط. حيث يقف أمران متجاوران على الورقة – رقم ووقت، أو اسم ورمز – أعطِ كلًّا منهما مفتاحه الخاص بدل وضعهما معًا في مفتاح واحد. الحقل الذي تُقرأ قيمته كإجابتين خطأ.

حيث يعدّ الجدول كميات، استخدم بالضبط الأسماء &quot;total&quot; (الكمية الكاملة للسطر) و&quot;ok&quot; و&quot;nok&quot; بدلًا من تسميات الاستمارة نفسها لهذه الأعمدة الثلاثة، كي يمكن التحقق من المجموع. لا تكتب مثل هذا العمود مرتين باسمين.

اقرأ كل قيمة. لا تحسب شيئًا. القيمة التي لا تستطيع قراءتها بثقة هي null – لا تخمين أبدًا ولا رقم محسوب أبدًا.

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>تقرأ هذه القائمة بنية JSON في الموجّه. إعادة التسمية، أو تغيير النوع، أو إضافة حقل أو نقله أو إزالته، تعيد كتابة تلك البنية فقط – وتبقى الملاحظات المحيطة بها كما هي. يصبح كل اسم مفتاحًا في النتيجة وعمودًا في قائمة الملفات؛ ويُكتب التلميح كعنصر نائب لحقل نصي ويتبعه النموذج.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>مخزن المستندات في هذا المشروع فارغ. أضف مستندات إلى المشروع أولًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>يعمل هذا الموجّه كخطوة ثانية بمجرد التعرف على مستند من هذا النوع؛ وتُكتب النتيجة في الملف المرافق (JSON أو CSV) بجوار المستند – فقط إذا كان الملف المرافق مفعّلًا في إعدادات «الأرشفة». حدّد الحقول المطلوبة مباشرة كبنية JSON في الموجّه. يُستبدل العنصر النائب %@ بنص المستند؛ وتُلحق رموز QR والرموز الشريطية المتعرَّف عليها تلقائيًا. اتركه فارغًا لتعطيل الاستخراج لنوع المستند هذا.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>هذه الخزنة مقفلة.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>الرموز المستخدَمة: %1$d للموجّه، و%2$d للإكمال.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>أصغر من أن يصلح لـ «إنشاء المستندات» – لا يحافظ على تماسك العقد. مناسب لما سوى ذلك.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>المستوى الأعلى</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>الموضوع الرئيسي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>المجاميع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>ترجمة من دون البحث في قاعدة المعرفة – اختياريًا «/translate الإنجليزية»</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>يترجم من دون البحث في قاعدة المعرفة. «/translate» وحده يأخذ آخر إجابة، و«/translate الإنجليزية» يحدد اللغة الهدف، و«/translate الإنجليزية &lt;نص&gt;» يترجم ذلك النص. إذا كان هناك مستند مرفق، يُترجم المستند.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>العلاج</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>جُرّب على استمارات مكتوبة بخط اليد: قرأ كل سطر بشكل صحيح.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>نوع ملف غير معروف: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>إلغاء التثبيت من السياق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>نوع ملف غير مدعوم (%@) – لا تُعالج إلا ملفات PDF والصور والملفات النصية.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>يتوفر تحديث: Quillmark %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>فشل التحقق من التحديثات: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>استخدام خادم محلي يعمل لديك بالفعل</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>الاستخدام كنوع احتياطي للمستندات غير المتعرَّف عليها</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>استخدام الاسم ككلمة مفتاحية</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>استُخدم الوصول المحفوظ إلى المجلد «%@».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>ضريبة القيمة المضافة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>الرقم الضريبي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>صالح حتى</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>صالح حتى</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>المركبة</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>الإصدار %1$@ (%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>الإصدار %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>الإصدار %@ هو الأحدث.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>العرض على Hugging Face</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>الضمان حتى</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>مراقبة هذا المجلد</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>مراقبة مجلد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>المجلد المراقَب: أُضيف إلى قائمة الانتظار بناءً على الطلب %d ملف موجود.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>المجلد المراقَب: أُضيف إلى قائمة الانتظار %d ملف جديد.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>المجلد المراقَب: أُعيد إلى قائمة الانتظار %d ملف غير مكتمل.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>المجلد المراقَب: تعذّر حفظ الوصول إلى «%@»: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>المجلد المراقَب: لم يعد المجلد المحفوظ متاحًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>مراقبة «%@»</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>مراقبة «%@» – انقر لفتح المجلد في مدير الملفات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>يُراقَب المجلد «%@» – تُعالج الملفات الجديدة تلقائيًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>مراقبة «%@»</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>مرحبًا بك في Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>ما يضيفه Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>ما لا يفعله Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>ما المبلغ المفوتر؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>ما المبلغ المستحق؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>ماذا تطلب؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>على ماذا تعترض؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>ماذا تعرض؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>أي تاريخ؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>ما يحدث للملفات المعالَجة: كل ما تسحبه إلى النافذة أو تضعه في المجلد المراقَب يُعاد تسميته وتُضاف إليه وسوم. هنا تحدد ما يحدث غير ذلك – ملف مرافق بالبيانات المستخرجة، وإشعار، والمجلد المراقَب نفسه، وهل يبقى التطبيق متاحًا في علبة النظام وبعد تسجيل الدخول.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>أي تاريخ للفاتورة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>ما الذي يُلغى؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>ما المعطّل؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>عمّ يدور الأمر؟</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>ما هذا؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>ما الخطأ فيه؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>أي سعر؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>عمّ يجب أن تتحدث التدوينة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>ما السبب؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>حيث تنطبق، تتقدّم على الأمر السريع الذي يحمل الاسم نفسه.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>هل يستطيع النموذج أن ينظر إلى الصفحة لا أن يقرأها فحسب. ينسخ التعرف على النص الحروف من المستند الممسوح – وهو يعمل جيدًا على الصفحات المطبوعة، لكنه لا يُخرج إلا نصًا. أما التعرف على الصور فيعني أن النموذج يرى الصفحة نفسها: التخطيط، والجدول، والختم، والتوقيع، والصورة التي لا نص فيها على الإطلاق. وبدونه تصل الصورة إلى النموذج كنص متعرَّف عليه فقط، ويضيع كل ما ليس حرفًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>هل يستطيع النموذج أن يكتب لك مستندات كاملة – رسالة، أو عقدًا، أو تدوينة – مستعينًا بما يعرفه المشروع. تختار قالبًا، وتجيب عن بضعة أسئلة، ويُكتب المسوّدة من مستنداتك أنت. ليس كل نموذج قادرًا على ذلك: فالصغيرة منها تفقد الخيط وتعيد نصف رسالة حين يُطلب منها تغيير مقطع محدد واحد. الحكم بما أثبته النموذج هنا، لا بحجمه.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>هل يقرأ النموذج الاستمارة المُعبّأة قراءة منظَّمة: أيّ خانة تحمل أيّ إدخال، مطبوعًا أو مكتوبًا بخط اليد، بحيث تصل القيم كحقول لا ككتلة نص. وهذه مهمة أصعب من رؤية صورة – فقد يُحسن النموذج الأولى ويخطئ في الثانية، لأن كل رقم هنا له وزنه.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>أي فاتورة مستحقة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>أي جهة أو شركة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>لمن تكتب؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>من المقصود بالتذكير؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>لمن الفاتورة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>لمن الرسالة؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>من الطرف الآخر؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>لمن عرض السعر؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>من كان غائبًا؟</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>عدد الكلمات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>العمل / الموضوع</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>يصلح لـ «إنشاء المستندات»، لكنه يُخرج نتائج مرفوضة أكثر.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>كتابة سجل التصحيح (كل طلبات النموذج اللغوي واستجاباته)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>المحور السيني</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>المحور الصادي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>نعم/لا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>تحصل أيضًا على الصورة الأصلية. تسلسلات الأرقام فيها أقل موثوقية من النص أعلاه – خذ الأرقام والمعرّفات من النص واستخدم الصورة فقط للحكم على ما يتركه النص مفتوحًا.

لا تحسب أي قيمة أبدًا. اقرأ كل رقم. كل ما لا تستطيع قراءته بثقة هو null – لا قيمة محسوبة أبدًا.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>يمكنك تغيير ذلك في أي وقت من الإعدادات › متقدم.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>تحصل على %1$d صور. الأولى تُظهر الاستمارة كاملة وتعطيك التخطيط. والصور الـ %2$d التالية مقاطع أفقية من الاستمارة نفسها، من الأعلى إلى الأسفل ومتداخلة قليلًا — تُظهر المحتوى نفسه بوضوح. اقرأ كل قيمة من المقاطع واستخدم الصورة العامة فقط لمعرفة الصف والعمود اللذين تنتمي إليهما. أبلغ عن كل صف مرة واحدة فقط، حتى حيث يتداخل مقطعان.</translation>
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
        <translation>أنت تعيد تجميع نص قُرئ من صورة بالتعرف الضوئي على الحروف (OCR). تحصل على الصورة والنص المتعرَّف عليه.

افعل هذه الأمور الأربعة:
1. اجمع الكلمات التي قُسّمت عند فاصل السطر (&quot;Fach-&quot; + &quot;semester&quot; تصبح &quot;Fachsemester&quot;).
2. رتّب النص بترتيب القراءة: يبقى العنوان والقيمة التابعة له معًا.
3. حوّل الجدول إلى جدول Markdown – صف واحد لكل سجل، وعناوين الأعمدة في الصف الأول.
4. لا تصحّح إلا ما تُظهره الصورة بوضوح بشكل مختلف.

أبقِ كل رقم واسم وتاريخ ومبلغ كما هو تمامًا. لا تختلق شيئًا، ولا تضف شيئًا، ولا تحذف شيئًا. أجب بالنص فقط – بلا شرح ولا مقدمة.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>أنت تقرأ نص صورة. أعِد النص الموجود في الصورة كما هو بالضبط – الجداول بصيغة Markdown، وبترتيب القراءة. لا تختلق شيئًا؛ وإذا كان مقطع غير مقروء فاكتب [غير مقروء]. أجب بالنص فقط.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>أُجهضت</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>خطأ حسابي</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>خطأ في الناقل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>للتحقق</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>المواعيد</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>الجهاز غير مؤهَّل</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>مثلًا 1,200 € صافٍ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>مثلًا 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>مثل: فاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>مثلًا النادي الرياضي، الكهرباء، التأمين</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>مثلًا فاتورة التدفئة 2025، طلب مرفوض</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>مثلًا التدفئة باردة في غرفة النوم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>مثلًا مرض، مناسبة عائلية</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>مثلًا خطة تقسيط، تعرفة مخفضة، تمديد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>مثلًا اعتراض على فاتورة الكهرباء</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>مثلًا أصحاب المشاريع الصغيرة بلا قسم تقنية معلومات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>مثلًا اليوم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>مثلًا إعادة إطلاق الموقع، 3 ورش عمل</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>رمز النهاية</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>كل ما يخص مركبة واحدة – فواتير الورشة، وتقارير الفحص، والتسجيل، والتأمين، والشراء والبيع، والوقود والمواقف</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>رقم الملف أو الفاتورة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>لكل ملف</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>الاستمارات: محدود</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>جيد للاستمارات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>السجلات الصحية لشخص واحد – رسائل الأطباء، والنتائج، وتقارير المختبر، والوصفات، وفواتير الأطباء والمستشفيات والصيدليات</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>تعليمة غير صالحة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>بعد 14 يومًا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>أُنهيت قسرًا</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>اتركه فارغًا لـ«في أقرب موعد ممكن»</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>حُمّل باسم %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>أشهر</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>بلا تاريخ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>ليس للكتابة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>غير مذكور</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>فقط إذا كان مفعّلًا في LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>فقط مع صورة مرفقة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>فقط مع صورة مرفقة – من دونها، يفعل المرفق المرسل من دون سؤال الشيء نفسه</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>أو عدة أيام</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>إيصالات وفواتير نشاط تجاري أو أسرة – مشتريات، وخدمات، واشتراكات، ورسوم</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>حلقة تكرار</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>رد</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>خطأ تجزئة</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>الإشارة %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>ملخص</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>أُنهيت</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>حد الرموز</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>أسبوع</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>أسابيع</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>الكتابة: محدود</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>تعذّر العثور على xdg-email. ثبّت xdg-utils.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>تعذّر تشغيل xdg-email: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>انتهى xdg-email بالحالة %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>أُوقف xdg-email بالإشارة %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>تعذّر تحميل «%1$@» مع دعم الصور: %2$@ – تجري محاولة تحميله للنص فقط.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>حُمّل «%1$@» دون دعم للصور، مع أنه مُدرج كنموذج رؤية: %2$@ – استُخدم النص وحده. يحل ذلك اختيار نموذج رؤية آخر في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>تعذّر تحميل «%@» مع دعم الصور – تجري محاولة تحميله للنص فقط.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>لم يقبل «%@» الصورة: أسقطها معالج الإدخال الخاص به، لذا استُخدم النص فقط. يُرجى اختيار نموذج آخر يدعم الصور (الرؤية) في الإعدادات.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>«%@» غير موجود في النص</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>عُثر على «%@» في النص</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ نجح الاتصال. الاستجابة: %@</translation>
    </message>
</context>
</TS>
