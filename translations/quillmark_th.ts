<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>“%@” เป็นประเภทสำรองอยู่ในขณะนี้และจะไม่ได้ทำหน้าที่นี้อีก</translation>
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
        <translation>## ผู้รับ
ครูประจำชั้นและชั้นเรียน
## การขาดเรียน
ใคร ขาดวันไหนหรือวันใดบ้าง และเหตุผลในประโยคสั้น ๆ หนึ่งประโยค
ไม่ต้องมีรายละเอียดทางการแพทย์ – โรงเรียนไม่จำเป็นต้องรู้
## งานที่ขาดไป
หนึ่งประโยคว่าจะตามเรียนให้ทัน
## ปิดท้าย
คำลงท้ายพร้อมชื่อผู้ปกครอง</translation>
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
        <translation>## พาดหัว
เป็นรูปธรรม ไม่ล่อให้คลิก
## ความนำ
สองหรือสามประโยค: ผู้อ่านจะได้อะไร
## เนื้อหา
สองถึงสี่ส่วน แต่ละส่วนมีหัวข้อย่อยของตัวเอง
## ตัวอย่าง
ตัวอย่างจริงหนึ่งตัวอย่าง – ดีกว่าคำอธิบายสามข้อ
## ปิดท้าย
จะนำไปใช้อย่างไรต่อ</translation>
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
        <translation>## อ้างถึง
ใบแจ้งหนี้ใบไหน วันที่เท่าไร จำนวนเงินเท่าไร
## สถานะ
อะไรครบกำหนดเมื่อไร และยังค้างชำระอยู่
## คำขอ
กำหนดเวลาใหม่ บัญชี และจะเกิดอะไรขึ้นเมื่อพ้นกำหนด
## ปิดท้าย
สุภาพ ไม่ข่มขู่ – และหมายเหตุกรณีที่ชำระเงินสวนทางกับจดหมายนี้</translation>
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
        <translation>## ผู้ส่งและผู้รับ
ใครออกใบแจ้งหนี้ถึงใคร พร้อมที่อยู่
## เลขที่และวันที่ใบแจ้งหนี้
เลขที่ วันที่ออกใบแจ้งหนี้ ช่วงเวลาให้บริการ
## รายการ
รายการละหนึ่งบรรทัด: รายละเอียด จำนวน ราคาต่อหน่วย รวม
## ยอดรวม
ก่อนภาษี ภาษีมูลค่าเพิ่ม รวมภาษี
## การชำระเงิน
กำหนดชำระ บัญชี และข้อมูลอ้างอิง</translation>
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
        <translation>## เรื่อง
หนึ่งบรรทัดบอกว่าเกี่ยวกับอะไร
## เกริ่นนำ
คำขึ้นต้นและเหตุผลที่เขียน
## เนื้อหา
ตัวเรื่อง ย่อหน้าละหนึ่งความคิด
## คำขอ
ต้องการให้เกิดอะไรขึ้น และภายในเมื่อไร
## ปิดท้าย
คำลงท้ายและสิ่งที่แนบมา</translation>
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
        <translation>## เรื่อง
ขออะไร พร้อมเลขอ้างอิงถ้ามี
## คำร้อง
หนึ่งประโยค: ขออะไร ตั้งแต่เมื่อไร
## เหตุผล
ทำไม – ข้อเท็จจริงที่สำคัญต่อการพิจารณา
## เอกสารแนบ
แนบอะไรเป็นหลักฐาน
## ปิดท้าย
คำลงท้าย และขอคำตอบเป็นลายลักษณ์อักษร</translation>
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
        <translation>## เรื่อง
ยกเลิกอะไร พร้อมเลขที่สัญญาหรือหมายเลขลูกค้า
## การยกเลิก
หนึ่งประโยค: ยกเลิกสัญญา มีผลวันที่เท่าไร
## วันที่
วันที่ต้องการให้สิ้นสุด – หรือมิฉะนั้น &quot;ในวันที่เร็วที่สุดที่ทำได้&quot;
## การยืนยัน
ขอคำยืนยันเป็นลายลักษณ์อักษรที่ระบุวันสิ้นสุด
## ปิดท้าย
คำลงท้าย และการหักบัญชีอัตโนมัติจะเป็นอย่างไร</translation>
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
        <translation>## เรื่อง
เสนออะไร ในหนึ่งประโยค
## ขอบเขต
อะไรรวมอยู่ – และอะไรไม่รวม
## ราคา
รายการพร้อมราคา ก่อนและรวมภาษี
## กำหนดการ
เริ่มเมื่อไร ใช้เวลานานเท่าไร
## ระยะเวลายืนราคา
ใบเสนอราคามีผลนานเท่าไร ขั้นตอนต่อไปคืออะไร</translation>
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
        <translation>## เรื่อง
คำวินิจฉัยหรือใบเรียกเก็บเงินใด พร้อมเลขอ้างอิงและวันที่
## การคัดค้าน
หนึ่งประโยค: ยื่นคัดค้านภายในกำหนดเวลา
## เหตุผล
อะไรผิด ทีละข้อ – ข้อเท็จจริง ไม่ใช่ความหงุดหงิด
## คำขอ
ควรดำเนินการอย่างไรแทน
## ปิดท้าย
ขอหลักฐานการรับเรื่อง และระบุเอกสารแนบ</translation>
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
        <translation>## เรื่อง
ห้องชุดไหน ชำรุดอะไร
## ความชำรุด
อะไรแน่ ห้องไหน ตั้งแต่เมื่อไร – และทำให้ทำอะไรไม่ได้
## คำขอ
ให้ซ่อม พร้อมวันที่ที่ควรซ่อมเสร็จ
## การเข้าห้อง
เมื่อไรมีคนเข้าไปได้
## ปิดท้าย
คำลงท้าย และระบุรูปถ่ายเป็นเอกสารแนบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%1$@ จาก %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>ประมวลผลไฟล์สำเร็จ %1$d ไฟล์ ไม่สำเร็จ %2$d ไฟล์ ดูรายละเอียดในบันทึกการทำงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%1$d จาก %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%1$d จาก %2$d, ล้มเหลว %3$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>เฟรมวิดีโอ %1$d เฟรม – เกิน %2$d เฟรมแล้วหน่วยความจำและเวลาจะเพิ่มขึ้นอย่างเห็นได้ชัด ลดค่า “frames” หากคอมพิวเตอร์เครื่องนี้ทำงานหนักเกินไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>ไฟล์ %1$lld ไฟล์ใน “%2$@” (รวมโฟลเดอร์ย่อย) จะถูกเปลี่ยนชื่อและติดแท็ก ซึ่งยกเลิกย้อนกลับได้ไม่ง่าย</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>ไฟล์ %1$lld ไฟล์ใน “%2$@” จะถูกเปลี่ยนชื่อและติดแท็ก ซึ่งยกเลิกย้อนกลับได้ไม่ง่าย</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>คำนวณ %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@ ไม่ใช่ชนิดไฟล์ที่ Quillmark อ่านได้ – ข้ามไป</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>%@ ต้องมีสิทธิ์เขียนในโฟลเดอร์นี้เพื่อเปลี่ยนชื่อไฟล์ โปรดยืนยันด้วย “เปิด”</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>ตั้งชื่อไฟล์แล้ว %d ไฟล์ แล้วอยากถามคำถามกับไฟล์เหล่านั้นไหม Corvellan ทำให้เป็นคลังความรู้ที่ค้นหาได้พร้อมแชต – ทั้งหมดอยู่ในเครื่อง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>กำลังประมวลผล %d ไฟล์…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>ได้รับไฟล์ %d ไฟล์ผ่านตัวจัดการไฟล์</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>ประมวลผลไฟล์ %d ไฟล์สำเร็จแล้ว</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>พบโมเดล %d รายการ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld บรรทัด</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ คำสำคัญ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ แท็ก</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>ประมวลผลไฟล์ 1 ไฟล์สำเร็จแล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. วางไฟล์</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. AI อ่านไฟล์</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. จัดระเบียบไฟล์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>ไม่สามารถเก็บสำเนาของไฟล์การตั้งค่าที่เสียหายได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>ประเภทเอกสารจะถูกรู้จำจากคำสำคัญเท่านั้น แอปจะเทียบคำสำคัญกับประเภทเอกสารที่โมเดลภาษารายงาน ต้องมีอย่างน้อยหนึ่งคำ — หากไม่มีคำสำคัญ ประเภทนี้จะไม่ถูกรู้จำเลย</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>ใบแจ้งหนี้ร้อยใบ ในตารางเดียว</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>ใบแจ้งหนี้ร้อยใบ ในตารางเดียว ฟิลด์จากทุกใบเป็นคอลัมน์ มีผลรวม และส่งออกไปยัง Excel</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>คลังความรู้พร้อมแชต: ถามเอกสารของคุณ รับคำตอบพร้อมแหล่งที่มา – ทั้งหมดบนคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>อินเทอร์เฟซ HTTP ภายในเครื่องสำหรับ FileMaker สคริปต์ และระบบอัตโนมัติ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>คำสั่งด่วนคือคำสั่งที่บันทึกไว้ พิมพ์ /ชื่อ ในแชต แล้วจะตามด้วยคำถามก็ได้: คำสั่งจะส่งไปยังโมเดลเป็นส่วนเพิ่มของพรอมต์ ส่วนคำถามคือสิ่งที่การค้นหาจะหา ถ้าไม่มีคำถาม คำสั่งนั้นเองคือคำถาม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>คำสั่งด่วนคือคำสั่งที่บันทึกไว้ พิมพ์ /ชื่อ ในแชต แล้วจะตามด้วยคำถามก็ได้: คำสั่งจะส่งไปยังโมเดลเป็นส่วนเพิ่มของพรอมต์ ส่วนคำถามคือสิ่งที่การค้นหาจะหา ถ้าไม่มีคำถาม คำสั่งนั้นเองคือคำถาม คำสั่งด่วนของคลังความรู้ที่ชื่อเดียวกันจะมาก่อนคำสั่งส่วนกลาง การทำงานในตัว ไม่ใช่คำสั่งด่วน: /compact ย่อบทสนทนา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>โฟลเดอร์สแกน: ไฟล์ที่ปรากฏใหม่ในโฟลเดอร์นี้จะถูกเปลี่ยนชื่อและติดแท็กโดยอัตโนมัติ – เหมาะเป็นโฟลเดอร์ปลายทางของเครื่องสแกนเอกสาร ไฟล์ที่อยู่ในโฟลเดอร์แล้วเมื่อคุณเลือกจะไม่ถูกแตะต้อง ส่วนโฟลเดอร์ย่อยจะถูกรวมเฉพาะเมื่อคุณเลือกรวม การประมวลผลจะรอจนกว่าไฟล์จะเขียนเสร็จสมบูรณ์ ไฟล์ที่มาถึงระหว่างที่แอปปิดอยู่จะถูกนำมาประมวลผลเมื่อเปิดแอปครั้งถัดไป – เปิดใช้การเริ่มเมื่อเข้าสู่ระบบเพื่อให้โฟลเดอร์ถูกเฝ้าดูตลอดเวลาที่คุณเข้าสู่ระบบ</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>ไม่สามารถสร้างการเชื่อมต่อที่ปลอดภัยกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>โหลดโมเดล AI “%1$@” เสร็จสมบูรณ์แล้ว (%2$.0f วินาที)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>คีย์ API</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>คีย์ API (ไม่บังคับ)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>ส่งคำขอ API ไปยัง %1$@ แล้ว (โมเดล: %2$@) …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>ได้รับการตอบกลับจาก API แล้ว (%d อักขระ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API: รู้จำบาร์โค้ด/คิวอาร์โค้ดในเอกสารได้ %d รายการ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API: รู้จำบาร์โค้ด/คิวอาร์โค้ดในรูปภาพได้ %d รายการ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API: ผู้เรียกระบุประเภทเอกสาร “%@” มาแล้ว – ข้ามการวิเคราะห์เพื่อตั้งชื่อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API: ไม่มีข้อความที่ค้นหาได้ – เริ่มการรู้จำข้อความ (OCR) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API: การรู้จำข้อความเสร็จสิ้น (รู้จำได้ %d อักขระ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API: โมเดลไม่ตอบกลับ – ส่งคืนข้อความและบาร์โค้ดโดยไม่มีชื่อและประเภท: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API: โมเดลไม่ตอบกลับ – ส่งคืนข้อความ บาร์โค้ด และเมทาดาทาโดยไม่มีชื่อและคำอธิบาย: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>เกี่ยวกับ %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>เกี่ยวกับ Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>ประมาณกี่คำ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>ไม่สามารถเปิดใช้สิทธิ์เข้าถึง “%@” ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>ได้รับสิทธิ์เข้าถึง “%@” แล้วและบันทึกไว้สำหรับครั้งต่อไป</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>ต้องการสิทธิ์เข้าถึงโฟลเดอร์ “%@” – กำลังแสดงหน้าต่างเลือก …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>เพิ่มประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>เพิ่มฟิลด์</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>เพิ่มฟิลด์ในกลุ่มนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>เพิ่มคำสั่งด่วน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>เพิ่มให้กับทุกไฟล์ที่ Quillmark ประมวลผล ไม่ว่าจะเป็นเอกสารประเภทใด – เช่น เพื่อค้นหาไฟล์ทั้งหมดในตัวจัดการไฟล์ คั่นแท็กหลายรายการด้วยจุลภาค แท็กที่ไฟล์มีอยู่แล้วจะยังคงอยู่ เว้นว่างไว้หากไม่ต้องการแท็ก</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>เพิ่มให้กับทุกคำขอไปยังผู้ให้บริการรายนี้ แอปกำหนดโมเดล ข้อความ และการสตรีมเอง – ส่วนเหล่านี้แทนที่ไม่ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>การวิเคราะห์รูปภาพและเอกสารขั้นสูง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>คัดค้านเรื่องอะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>การรวมค่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>ประเภทเอกสารทั้งหมดในไฟล์ตรงกับของคุณ – ไม่มีอะไรต้องนำเข้า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>อนุญาตการเข้าถึง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>อนุญาตให้ใช้ผู้ให้บริการอื่นเป็นตัวสำรอง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>มีอยู่ในคอมพิวเตอร์เครื่องนี้แล้ว – ใช้ร่วมกับ Corvellan, Tarnwick และ Pellbrook ไม่ต้องดาวน์โหลด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>นอกจากนี้ ให้ตัดสินว่าประเภทเอกสารใดต่อไปนี้เหมาะกับรูปภาพ แล้วใส่ชื่อประเภทนั้นใน &quot;documentType&quot; – หรือ null หากไม่มีประเภทใดเหมาะ: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>นอกจากนี้ ให้อธิบายสิ่งที่เห็นในรูปภาพสามแบบ: &quot;descriptionShort&quot; เป็นหนึ่งประโยค (ใช้เป็นข้อความแทนรูปได้) &quot;description&quot; สองถึงสามประโยค และ &quot;descriptionLong&quot; อย่างละเอียดในหนึ่งย่อหน้า</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>บันทึกข้อมูลที่ดึงออกมาเป็นไฟล์แยกด้วย (ที่เรียกว่าไฟล์ประกอบ)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>เฝ้าดูทุกโฟลเดอร์ที่อยู่ในโฟลเดอร์ที่เฝ้าดูด้วย ไฟล์ที่อยู่ในโฟลเดอร์ย่อยแล้วเมื่อคุณเปิดตัวเลือกนี้จะไม่ถูกแตะต้อง หากมีโฟลเดอร์ปลายทาง ไฟล์ที่ประมวลผลแล้วจะคงโฟลเดอร์ย่อยของตนไว้ที่นั่น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>จำนวนเงิน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>พรอมต์วิเคราะห์สำหรับเอกสาร PDF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>ตอบเป็น JSON: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>ตอบคำถาม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>คำร้อง</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>ใช้เมื่อไม่มีคำสำคัญของประเภทเอกสารอื่นใดตรงกัน ค่าเริ่มต้นปิดอยู่ทุกที่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>สิ่งที่ขอ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>ระบุยอดก่อนภาษี ภาษีมูลค่าเพิ่ม และยอดรวมภาษี และคำนวณถูกต้องหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>มีคำขึ้นต้นและคำลงท้ายหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>ระบุชื่อเด็กและชั้นเรียนหรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>ตามที่ตั้งค่าไว้ จะไม่มีการสร้าง[ไฟล์ประกอบ](quillmark:sidecar)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>ต้องการให้สิ้นสุดเมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>ขอรายละเอียดเพิ่ม</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>ถามเอกสารของคุณ คำตอบพร้อมแหล่งที่มา ไม่ต้องใช้คลาวด์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>ถามเอกสารของคุณ: คลังความรู้พร้อมแชตและคำตอบพร้อมแหล่งที่มา – บนคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>กลุ่มผู้อ่าน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>ค่าเฉลี่ย</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>แท่ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>สมดุลที่ดีที่สุดระหว่างคุณภาพและความเร็ว ทั้งสำหรับเอกสารและรูปถ่าย</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>คุณภาพข้อความดีที่สุดเมื่อไม่ต้องใช้รูปภาพ – ตัวเลือกที่มั่นคงสำหรับ PDF และงานสแกน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>บทความบล็อก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>มีในแอป – ใช้ได้เสมอ ไม่ต้องเพิ่ม:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>ต้องยื่นคัดค้านภายในเมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>ควรซ่อมเสร็จภายในเมื่อไร</translation>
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
        <translation>เมทาดาทาของกล้องในรูปภาพ:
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
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>ยกเลิกภายใน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>การยกเลิก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>หมวดหมู่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>แผนภูมิ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>ตรวจสอบเดี๋ยวนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>การตรวจสอบล้มเหลว: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>ตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>ตรวจหาอัปเดตโดยอัตโนมัติ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>รอการตรวจสอบ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>การตรวจสอบ: ย่อฉบับร่างเหลือ %d อักขระสำหรับโมเดล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>การตรวจสอบ: โมเดลไม่ได้ส่ง JSON ที่อ่านได้กลับมา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>เด็ก</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>เลือกโฟลเดอร์…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>เลือกโฟลเดอร์ปลายทาง…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>เลือกแกน X และค่าอย่างน้อยหนึ่งค่าสำหรับแกน Y</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>เลือกมิติของแถวอย่างน้อยหนึ่งมิติ</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>เลือกโฟลเดอร์ที่มีไฟล์ของโมเดล MLX (config.json, ค่าน้ำหนัก, ตัวตัดคำ)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>เลือกโฟลเดอร์สำหรับไฟล์ที่ประมวลผลแล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>เลือกโฟลเดอร์ที่จะเฝ้าดู</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>เลือก AI ของคุณ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>ชั้นเรียน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>ผู้ว่าจ้าง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>บนคลาวด์ ต้องใช้คีย์ API</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>โค้ด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>คอลัมน์</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>ฟิลด์ที่ใช้บ่อย</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>การเขียนเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>ย่อบทสนทนาจนถึงตอนนี้ (/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>ย่อบทสนทนาจนถึงตอนนี้เป็นสรุปเดียว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>ย่อบทสนทนาจนถึงตอนนี้เป็นสรุปเดียว เพื่อให้บทสนทนายาว ๆ ยังใส่ในหน้าต่างบริบทได้ ข้อความที่ปักหมุดไว้ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>ตั้งค่าแล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>ยืนยันการรับสั้น ๆ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>ยืนยันว่าได้รับแล้วในสองหรือสามประโยค และแจ้งว่าจะตอบในรายละเอียดเร็ว ๆ นี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>ยกเลิกการทดสอบการเชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>การทดสอบการเชื่อมต่อล้มเหลว: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>เริ่มการทดสอบการเชื่อมต่อแล้ว …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>การทดสอบการเชื่อมต่อสำเร็จ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>ติดต่อผู้พัฒนา…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>หน้าต่างบริบท (โทเค็น)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>ต่อไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>ดำเนินการต่อกับไฟล์ที่ยังค้างอยู่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>สัญญา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>วันสิ้นสุดสัญญา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>เลขที่สัญญา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>ผู้รับจ้าง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>คัดลอกแล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>คัดลอกตาราง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>Corvellan เฝ้าดูการจัดเก็บได้ด้วย: เอกสารจะเข้าสู่คลังความรู้ทันทีและถามได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>ใช้คำขอไปยังโมเดลหนึ่งครั้งต่อรูปภาพหนึ่งรูปและใช้เวลานานขึ้นอย่างเห็นได้ชัด หากข้อความที่โมเดลอ่านต่างจากข้อความที่รู้จำได้มากเกินไป จะถูกทิ้งไป: ข้อความหยาบยังดีกว่าข้อความที่แต่งขึ้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>ไม่สามารถเปลี่ยนการเริ่มเมื่อเข้าสู่ระบบได้: %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>ไม่สามารถย้าย “%1$@” ไปยังโฟลเดอร์ปลายทางได้: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>ไม่สามารถขอสิทธิ์การแจ้งเตือนได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>จำนวน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>ประเทศ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>สร้างโครงสร้าง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>คัดสรรแล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>สกุลเงิน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>ลูกค้า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>เลขที่ลูกค้า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>เลขที่ลูกค้า</translation>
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
        <translation>วันที่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>กำหนดเวลา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>กำหนดเส้นตาย</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>ปฏิเสธอย่างสุภาพ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>ปฏิเสธคำขออย่างสุภาพ ให้เหตุผลสั้น ๆ และถ้าเป็นไปได้ให้เสนอทางเลือกอื่น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>ค่าเริ่มต้น — ใช้ได้ทันที บนอุปกรณ์ ไม่ต้องดาวน์โหลด ปรับให้เหมาะกับเอกสารข้อความและ PDF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>ความชำรุด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>แจ้งความชำรุด</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>ลบประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>ลบโมเดลที่ดาวน์โหลดแล้ว “%1” ออกจากดิสก์หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>ลบคำสั่งด่วนนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>ระยะเวลาส่งมอบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>ยกเลิกการเลือกทั้งหมด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>การดึงรายละเอียดเสร็จสิ้น (%d ฟิลด์)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>การดึงรายละเอียดล้มเหลว: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>เริ่มการดึงรายละเอียดแล้ว (%@) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>รายละเอียด</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>พัฒนาโดย Veltane GmbH</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>การวินิจฉัย</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>การวินิจฉัยสำหรับแก้ไขปัญหา: บันทึกดีบักจะบันทึกทุกคำขอไปยังโมเดลภาษา ส่วนรายงานข้อขัดข้องจะถึง Veltane ก็ต่อเมื่อคุณอนุญาต ไม่มีสิ่งใดในนี้เปลี่ยนวิธีประมวลผลเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>ฟิลด์ต่างกัน – อ่านใหม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>ต่างกันที่: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>เข้าถึงโดยตรงโดยไม่ผ่าน OpenRouter ผ่านอินเทอร์เฟซที่เข้ากันได้กับ OpenAI ของ Anthropic สร้างคีย์ได้ที่ %@ – Anthropic จะเรียกเก็บค่าใช้งาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>เข้าถึงโดยตรงโดยไม่ผ่าน OpenRouter สร้างคีย์ได้ที่ %@ – OpenAI จะเรียกเก็บค่าใช้งาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>ละทิ้งการเปลี่ยนแปลงของฉัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>อย่าเพิ่งรับปาก – ถามคำถามที่ชัดเจนเกี่ยวกับรายละเอียดที่ยังขาดอยู่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>ตั้งชื่อเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>ประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>ประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>ประเภทเอกสาร: การรู้จำ แท็ก และการดึงรายละเอียด</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>ส่งออกประเภทเอกสารแล้ว: %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>นำเข้าประเภทเอกสารแล้ว: ใหม่ %1$d เขียนทับ %2$d ไม่เปลี่ยน %3$d ข้าม %4$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>ประเภทเอกสารเปลี่ยนสิ่งที่โมเดลภาษารู้จำให้เป็นกฎของคุณ: คำสำคัญที่ระบุประเภท แท็กในตัวจัดการไฟล์ที่ประเภทนั้นได้รับ และฟิลด์ที่ดึงออกมา ทุกไฟล์ที่วางหรือที่เฝ้าดูจะผ่านรายการนี้ รายการนี้ใช้ร่วมกับ Corvellan และ Tarnwick บนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>ประเภทเอกสาร: ไฟล์ที่อ่านไม่ได้ %1$@ ถูกเก็บไว้เป็น %2$@ ก่อนจะถูกแทนที่</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>ประเภทเอกสาร: ไม่สามารถคัดลอกไฟล์ที่อ่านไม่ได้ %@ จึงไม่ได้แทนที่</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>ประเภทเอกสาร: ไม่สามารถคัดลอกรายการที่บันทึกไว้ซึ่งอ่านไม่ได้ จึงไม่ได้แทนที่</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>ประเภทเอกสาร: รายการที่บันทึกไว้ซึ่งอ่านไม่ได้ถูกเก็บไว้เป็น %@ ก่อนจะถูกแทนที่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>ระบุหรือไม่ว่าควรดำเนินการอย่างไรแทน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>ระบุหรือไม่ว่าการหักบัญชีอัตโนมัติควรเป็นอย่างไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>ระบุหรือไม่ว่าจะให้คนเข้ามาได้เมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>สั้นกระชับ ไม่มีรายละเอียดทางการแพทย์หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>ตอนท้ายบอกหรือไม่ว่าผู้อ่านควรทำอะไรหรือจำอะไรไว้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>ใบแจ้งหนี้มีเลขที่หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>ตอนต้นบอกหรือไม่ว่าบทความเกี่ยวกับอะไร ภายในสามประโยคแรก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>น้ำเสียงยังคงเป็นกลาง ไม่ข่มขู่หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>น้ำเสียงยังคงเป็นกลางหรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>ไม่ส่ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>ไม่ต้องแสดงอีก</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>ดาวน์โหลดโมเดล “%1” จาก Hugging Face ตอนนี้หรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>ดาวน์โหลดเลย</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>ขนาดดาวน์โหลด: %1 โมเดลจะถูกเก็บไว้ในเครื่องและทำงานบนคอมพิวเตอร์เครื่องนี้ทั้งหมด</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>ดาวน์โหลดโมเดลนี้เพื่อใช้งาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>ย้ายโมเดลที่ดาวน์โหลดแล้วไปยังโฟลเดอร์โมเดลที่ใช้ร่วมกัน – แอป Veltane อื่นใช้จากที่นั่นได้โดยไม่ต้องดาวน์โหลดอีก</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>กำลังดาวน์โหลดโมเดลในเครื่อง “%@” …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>ดาวน์โหลดโมเดลในเครื่องล้มเหลว: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>ร่างอีเมลตอบกลับอย่างสุภาพจากคำตอบ ในภาษาของคำถาม สั้นและเป็นทางการ ไม่มีบรรทัดหัวเรื่อง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>ลาก PDF หรือรูปภาพมาที่หน้าต่าง หรือวางบนไอคอนในแถบงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>ลากไฟล์หรือโฟลเดอร์มาที่นี่</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>วางเอกสารลงไป – แอปจะจัดการส่วนที่เหลือ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>ไม่สามารถอ่านรายการที่วางเป็นไฟล์ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>ครบกำหนด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>วันครบกำหนด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>ค้างชำระตั้งแต่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>ครบกำหนดวันนี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>แต่ละไฟล์จะถูกเปลี่ยนชื่ออย่างมีความหมายและติดแท็กในตัวจัดการไฟล์ – พร้อมจัดเก็บ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>แก้ไขประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>แก้ไขโปรเจกต์</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>แก้ไขประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>สิ่งที่แนบมา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>วันสิ้นสุด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>ข้อผิดพลาดกับ %1$@: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>ประเมินใบเสร็จ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>ทุกไฟล์ในโฟลเดอร์ที่เฝ้าดูได้รับการประมวลผลแล้ว หรือกำลังจะได้รับการประมวลผล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>ตัวอย่าง – เพิ่มได้ในคลิกเดียว:</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>ส่งออกประเภทเอกสาร …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>พารามิเตอร์เพิ่มเติม</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>พารามิเตอร์เพิ่มเติม (JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>ใช้พารามิเตอร์เพิ่มเติมไม่ได้: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>การดึงข้อมูล</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>การดึงข้อมูลจะอ่านฟิลด์ที่กำหนดไว้สำหรับประเภทเอกสารนี้จากทุกเอกสารที่ตรงกัน Quillmark จะเขียนผลลัพธ์ลงในไฟล์ประกอบ (JSON หรือ CSV) ข้างเอกสาร – เลือกรูปแบบได้ในหน้า “การจัดเก็บ” หากไม่มีไฟล์ประกอบ การดึงข้อมูลจะไม่ทำงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>ประเภทสำรอง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>ค่าตอบแทน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>ดึงรายการโมเดลที่ใช้ได้จากเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>กำลังดึงรายการโมเดลที่ใช้ได้: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>กำลังดึงรายการโมเดล …</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>ฟิลด์ (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>ฟิลด์จากใบเสร็จร้อยใบเป็นตาราง ผลรวม และ Excel: Corvellan อ่านให้คุณ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>ฟิลด์จากทุกใบแจ้งหนี้เป็นคอลัมน์ มีผลรวม และส่งออกไปยัง Excel</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>ตรวจพบไฟล์: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>ชื่อไฟล์ไม่ใช่ UTF-8 ที่ถูกต้อง – ข้ามไป: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>เปลี่ยนชื่อไฟล์เป็น: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>ชื่อไฟล์ถูกต้องอยู่แล้ว: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>ไฟล์ที่อยู่ในโฟลเดอร์อยู่แล้วจะไม่ถูกแตะต้อง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>การจัดเก็บ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>ไม่สามารถตั้งแท็กได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>ตั้งแท็กแล้ว (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>เสร็จสิ้นและเปิดการตั้งค่า…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>ห้องชุด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>การเข้าถึงโฟลเดอร์ “%@” ถูกปฏิเสธหรือถูกยกเลิก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>ตรวจพบโฟลเดอร์ – พบไฟล์ที่รองรับ %d ไฟล์ (รวมโฟลเดอร์ย่อย)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>ปิดการเฝ้าดูโฟลเดอร์อยู่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>แบบฟอร์ม (ไม่มีประเภทเอกสาร)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>แบ่งแบบฟอร์มเป็น %1$d แถบ (%2$d × %3$d พิกเซล)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>ตั้งแต่เมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>ควรมีผลตั้งแต่เมื่อไร</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>แม่แบบทั่วไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>เริ่มต้นใช้งาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>ทำความรู้จัก Corvellan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>ยอดรวม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>เหตุผล</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>กลุ่ม</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>ให้โมเดลอ่านข้อความที่รู้จำได้อีกครั้ง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>สุขภาพ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>ซ่อนบันทึกการทำงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>คุณภาพสูงสุดในรายการนี้ – ใช้หน่วยความจำมากที่สุดและตอบช้าที่สุด</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>คำแนะนำ (ไม่บังคับ)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>คำแนะนำสำหรับโมเดล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>โทเค็น Hugging Face (ไม่บังคับ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>หาก Quillmark ขัดข้องหรือค้าง จะมีการส่งรายงานทางเทคนิค (ลำดับการเรียกและข้อมูลระบบ – ไม่มีเนื้อหาเอกสารเด็ดขาด) เมื่อเปิดครั้งถัดไป คุณเปลี่ยนได้ทุกเมื่อที่ การตั้งค่า › ขั้นสูง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>ถ้ากล่าวถึงสิ่งที่แนบมา ได้ระบุชื่อไว้หรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>หากแอปขัดข้องหรือค้าง จะมีการส่งรายงานวินิจฉัยทางเทคนิค (ลำดับการเรียกและข้อมูลระบบ – ไม่มีเนื้อหาเอกสารเด็ดขาด) ไปยัง Veltane เมื่อเปิดครั้งถัดไป ซึ่งช่วยให้เราแก้ไขปัญหาได้เร็วขึ้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>หากแอปขัดข้อง จะมีการส่งรายงานวินิจฉัยทางเทคนิค (ลำดับการเรียกและข้อมูลระบบ – ไม่มีเนื้อหาเอกสารเด็ดขาด) ไปยัง Veltane เมื่อเปิดครั้งถัดไป ซึ่งช่วยให้เราแก้ไขปัญหาได้เร็วขึ้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>ไม่สามารถแปลงรูปภาพเพื่อส่งได้ – ส่งเฉพาะข้อความ OCR</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>กำลังส่งรูปภาพไปยังโมเดลภาษาแบบ Base64 (โหมดหลายสื่อ)</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>การรู้จำรูปภาพ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>นำเข้าประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>นำเข้าประเภทเอกสาร …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>นอกจากนี้ จะสร้าง[ไฟล์ประกอบ](quillmark:sidecar)แบบ CSV ที่มีข้อมูลที่ดึงออกมา</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>นอกจากนี้ จะสร้าง[ไฟล์ประกอบ](quillmark:sidecar)แบบ JSON ที่มีข้อมูลที่ดึงออกมา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>นำกลับเข้าบริบท</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>รวมโฟลเดอร์ย่อย</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>แทรกแม่แบบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>แทรกแม่แบบ เขียนพรอมต์ที่มีโครงสร้าง JSON หรือสร้างโครงสร้างขึ้นมา – แล้วฟิลด์จะปรากฏที่นี่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>คำสั่งสำหรับโมเดล เช่น “สร้างรายการสิ่งที่ต้องทำจากประเด็นที่ยังค้างอยู่ ตอบเป็นรายการลำดับเลข”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>การตรวจสอบความถูกต้องล้มเหลว: PDF ที่สร้างจาก OCR ต่างจากต้นฉบับในจำนวนหน้าหรือขนาด ไฟล์ต้นฉบับยังคงไม่เปลี่ยนแปลง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>การตรวจสอบความถูกต้อง: หน้า %1$d ต่างกัน (ต้นฉบับ %2$d×%3$d ผลลัพธ์ %4$d×%5$d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>คีย์ API ไม่ถูกต้อง (HTTP 401)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>วันที่ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>เลขที่ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>วันที่ออกใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>เลขที่ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>เลขที่ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>ระบุบัญชีธนาคารหรือช่องทางชำระเงินหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>ระบุวันที่ซ่อมหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>ระบุวันส่งมอบหรือวันเริ่มงานหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>กำหนดเวลาใหม่เป็นวันที่ที่ชัดเจนหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>ระบุกำหนดชำระหรือไม่ – เป็นวันที่หรือจำนวนวัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>ระบุเลขอ้างอิงหรือไม่ ถ้ามี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>ระบุวันหมดอายุหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>ขอคำยืนยันเป็นลายลักษณ์อักษรหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>ระบุวันสิ้นสุดหรือไม่ – หรือ “ในวันที่เร็วที่สุดที่ทำได้”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>ระบุชื่อเอกสารแนบทุกรายการหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>เหตุผลทุกข้อเป็นข้อเท็จจริงที่ตรวจสอบได้ ไม่ใช่ความเห็นหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>ระบุทุกวันที่ขาดเรียนหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>ระบุหรือไม่ว่าควรมีผลตั้งแต่เมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>ระบุหรือไม่ว่าความชำรุดมีมาตั้งแต่เมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>เห็นได้หรือไม่ว่าอะไรที่ไม่รวมอยู่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>ระบุเลขที่สัญญาหรือหมายเลขลูกค้าหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>ระบุกำหนดเวลาหรือไม่ และยังอยู่ในกำหนดหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>ระบุคำวินิจฉัยด้วยเลขอ้างอิงและวันที่หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>ระบุใบแจ้งหนี้ต้นฉบับพร้อมเลขที่และวันที่หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>ระบุยอดค้างชำระหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>ระบุราคาชัดเจนหรือไม่ และเห็นได้ไหมว่าก่อนหรือรวมภาษี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>คำร้องอยู่ในประโยคเดียวที่ชัดเจนหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>คำขอหรือคำถามเขียนไว้ชัดเจนในประโยคเดียวหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>ระบุห้องหรือส่วนของห้องชุดหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>ระบุช่วงเวลาให้บริการหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>ข้อความแบ่งด้วยหัวข้อย่อยหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>มีพาดหัวหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>มีบรรทัดเรื่องหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>ผู้ออก</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>ดาวน์โหลดใหม่ได้ทุกเมื่อ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>ดาวน์โหลดใหม่ได้ทุกเมื่อ โฟลเดอร์โมเดลใช้ร่วมกับแอป Veltane อื่นบนคอมพิวเตอร์เครื่องนี้ – แอปเหล่านั้นจะไม่มีโมเดลนี้ด้วย</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>JSON ในพรอมต์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>ทำงานต่อในถาดระบบเมื่อปิดหน้าต่าง (ไม่แสดงในแถบงาน)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>ไม่ให้คอมพิวเตอร์เครื่องนี้เข้าสู่โหมดพักขณะ Quillmark ทำงาน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>คำสำคัญ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>ชื่อคลังความรู้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>แหล่งของโมเดลภาษา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>โมเดลภาษา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>ตรวจสอบล่าสุด %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>วันสุดท้ายที่ยกเลิกได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>ภายหลัง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>เปิด Quillmark เมื่อเข้าสู่ระบบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>เว้นว่างไว้เพื่อตรวจหาโดยอัตโนมัติ: ถามผู้ให้บริการหากทำได้ มิฉะนั้นใช้ตารางโมเดลที่รู้จัก มิฉะนั้นใช้ 8192</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>จดหมาย</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>สัญญาอนุญาต: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>เส้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>แสดงรายการกำหนดเวลา ระยะเวลาแจ้งล่วงหน้า และวันครบกำหนดทุกรายการที่กล่าวถึง พร้อมเอกสารที่มา เรียงตามวันที่</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>รายการของกลุ่ม</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>รายการของข้อความ</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>กำลังโหลดโมเดล AI “%@” เข้าหน่วยความจำ (ใช้ครั้งแรกหลังเปิดแอป) – อาจใช้เวลาถึงหนึ่งนาที …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>กำลังโหลดโมเดล AI – ใช้ครั้งแรกหลังเปิดแอป …</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>โฟลเดอร์ในเครื่อง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>โมเดลในเครื่อง (บนอุปกรณ์)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>โมเดลในเครื่อง “%@” พร้อมแล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>พรอมต์ของโมเดลในเครื่อง: โทเค็นข้อความ %d โทเค็น (ไม่นับโทเค็นรูปภาพที่นี่)</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>พรอมต์ของโมเดลในเครื่อง: %d โทเค็น</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>การตอบของโมเดลในเครื่อง: %1$d โทเค็น (หยุดเพราะ: %2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>โมเดลในเครื่อง: สูงสุด %1$d โทเค็นสำหรับคำตอบ (พรอมต์ใช้ไป %2$d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>โมเดลในเครื่อง: วิดีโอ %1$.1f วินาที %2$d เฟรมใน %3$d คลิป</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>บันทึกการทำงาน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>เรื่องที่เกี่ยวข้อง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>สูงสุด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>มัธยฐาน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>ยา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>เลขไมล์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>ต่ำสุด</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>รหัสโมเดลหรือคำค้นหา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>ชื่อโมเดล</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>แหล่งโมเดล</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>ยกเลิกการดาวน์โหลดโมเดลแล้ว ส่วนที่ดาวน์โหลดไว้แล้วจะถูกใช้ต่อในครั้งถัดไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>ตั้งชื่อโมเดลและตัวเลือกอื่นได้ในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>โมเดลอ่านข้อความอีกครั้ง: %1$@ (คงข้อความที่รู้จำได้ไว้ %2$.0f %%)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>ไม่สามารถดึงรายการโมเดลได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>AI ในเครื่องเพิ่มเติม</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>ตัวเลือกเพิ่มเติม (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>โมเดล MLX ที่ถูกดาวน์โหลดมากที่สุดบน Hugging Face</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>ย้ายไฟล์ที่ประมวลผลแล้วมาที่นี่</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>ย้ายหรือลบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>ย้ายไฟล์ที่ประมวลผลแล้วไปยัง: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>ย้ายไปยังกลุ่ม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>ย้าย “%1$@” ไปยัง “%2$@” แล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>ต้องเป็นออบเจ็กต์ JSON เช่น {&quot;top_p&quot;: 0.9}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>โปรเจกต์แรกของฉัน</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>ตั้งชื่อ ติดแท็ก และจัดเก็บเอกสารด้วยโมเดลภาษา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>ต้องเปิดสวิตช์ด้านบน – หากไม่มีรูปภาพ โมเดลก็ไม่มีอะไรให้เปรียบเทียบ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>ไม่มีทั้งข้อความและข้อมูลรูปภาพ – ไม่ได้เปลี่ยนแปลงไฟล์ เคล็ดลับ: เปิดโหมดหลายสื่อในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>ยอดสุทธิ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>ยังไม่เคยตรวจสอบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>ไม่ถูกรู้จำเลย: ไม่มีคำสำคัญ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>แชตใหม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>ประเภทเอกสารใหม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>ชุดฟิลด์ใหม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>คลังความรู้ใหม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>โปรเจกต์ใหม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>กำหนดเวลาใหม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>นัดหมายครั้งถัดไป</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>ครบกำหนดครั้งถัดไป</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>ยังไม่ได้ตั้งคีย์ API ของ %@ โปรดตรวจสอบการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>ไม่มีการดึงข้อมูล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>ยังไม่ได้ตั้งคีย์ API ของ OpenRouter โปรดตรวจสอบการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>ไม่มีสี (มาตรฐาน)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>ไม่พบวันที่ของเอกสาร – สร้างชื่อไฟล์โดยไม่มีวันที่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>ไม่มีข้อความตัดตอนใดตรงกับคำถามมากพอ – เอกสารอาจไม่ได้ครอบคลุมเรื่องนี้ หากการกรองผลลัพธ์เข้มงวดเกินไป ให้ลดค่าความคล้ายคลึงขั้นต่ำใน การตั้งค่า → การค้นหา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>ไม่มีไฟล์ที่มีอยู่ให้ประมวลผล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>ยังไม่ได้อ่านฟิลด์ใด – คลิก “อ่านฟิลด์” ก่อน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>ยังไม่ได้เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>ยังไม่ได้เลือกโฟลเดอร์ของโมเดลในเครื่อง โปรดเลือกในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>ไม่ตรงกัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>ไม่มีฟิลด์ที่ตรงกัน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>ไม่มีโมเดลในรายการนี้ที่มีคุณสมบัติครบตามที่เลือก เอาตัวกรองออก – หรือดูใน “กำหนดเอง” เพื่อหาโมเดลจาก Hugging Face</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>ยังไม่มีคำสั่งด่วน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>ไม่มีเอกสารที่อ่านได้สำหรับการเสนอ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>ไม่พบข้อความที่อ่านได้ในเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>ไม่พบข้อความที่ค้นหาได้ – เริ่มการรู้จำข้อความ (OCR) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>ไม่มีที่เก็บข้อมูลลับ: โทเค็นจะถูกเก็บไว้เฉพาะในเซสชันนี้</translation>
    </message>
    <message>
        <source>No supported files (PDF/images) found in the selection.</source>
        <translation type="vanished">ไม่พบไฟล์ที่รองรับ (PDF/รูปภาพ) ในรายการที่เลือก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>ไม่พบไฟล์ที่รองรับในรายการที่เลือก Quillmark อ่าน PDF, รูปภาพ, ข้อความธรรมดาและ Markdown, Word (docx), ข้อความ OpenDocument (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, อีเมล (eml) และไฟล์ Pages, Numbers และ Keynote</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>ไม่มีข้อความ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>ไม่สามารถดึงข้อความออกมาได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>ไม่พบข้อความในรูปภาพ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>ไม่มีตัวยึดตำแหน่งที่ยังไม่ได้กรอกเหลืออยู่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>ไม่พบ – ข้ามไป: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>ไม่อยู่ในบริบท</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>ยังไม่ได้อ่าน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>ยังไม่ได้บันทึก: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>ไม่รองรับบนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>ไม่ใช่ JSON ที่ถูกต้อง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>ใบลาสำหรับโรงเรียน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>Quillmark ไม่ดาวน์โหลดหรือติดตั้งสิ่งใดเอง: รับเวอร์ชันใหม่ได้จากหน้าเว็บของเวอร์ชันนั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>จะไม่มีการติดตั้งสิ่งใดโดยไม่ได้รับความยินยอมจากคุณ Quillmark เพียงแจ้งให้ทราบเมื่อมีเวอร์ชันใหม่ และคุณดาวน์โหลดเองจากหน้าเว็บของเวอร์ชันนั้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>ระยะเวลาแจ้งล่วงหน้า</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>เข้าใจรูปภาพได้ดีกว่าโมเดล 7B อย่างเห็นได้ชัด – ต้องใช้หน่วยความจำและเวลามากขึ้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>ไม่สามารถแสดงการแจ้งเตือนได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>ตัวเลข</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>การรู้จำข้อความเสร็จสิ้น (รู้จำได้ %d อักขระ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>การรู้จำข้อความเสร็จสิ้น – บันทึก PDF ที่ค้นหาได้แล้ว (รู้จำได้ %d อักขระ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>OCR หน้า %1$d/%2$d: รู้จำบล็อกข้อความได้ %3$d บล็อก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>เริ่มการรู้จำข้อความ (OCR) สำหรับรูปภาพ: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>ข้อความที่ OCR รู้จำได้ในรูปภาพ:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Objection</source>
        <translation>การคัดค้าน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>หน่วยงาน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>ข้อมูลสำรองเก่าในโฟลเดอร์ Backups ยังคงเก็บข้อมูลนี้ไว้โดยไม่เข้ารหัส ให้ลบทิ้งหากข้อมูลต้องอยู่ในตู้นิรภัยเท่านั้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>เวอร์ชันเก่ากว่า – อ่านใหม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama หรือ LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>วันไหนหรือวันใดบ้าง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>ตัวเลือกบนอุปกรณ์ทำงานบนคอมพิวเตอร์เครื่องนี้ทั้งหมด — ไม่มีสิ่งใดออกจากคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>เปิดใช้เฉพาะเมื่อโมเดลที่ตั้งค่าไว้เป็นแบบหลายสื่อ (เช่น llava, gpt-4o, llama-3.2-vision) มิฉะนั้นจะส่งเฉพาะข้อความที่ OCR รู้จำได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>จำเป็นเฉพาะโมเดลที่ต้องใช้บัญชี Hugging Face โทเค็นจะอยู่บนคอมพิวเตอร์เครื่องนี้และส่งไปยัง %@ เท่านั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>เปิดหน้าดาวน์โหลด</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>เปิด Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>ยอดค้างชำระ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>ไม่บังคับ แท็กเหล่านี้จะถูกติดให้ไฟล์ ซึ่งตัวจัดการไฟล์จะแสดง ทันทีที่รู้จำประเภทนี้ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>เลขที่คำสั่งซื้อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>มิฉะนั้นจะดำเนินต่อไปจนถึง %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>เขียนทับ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>เขียนทับด้วยเวอร์ชันของคุณ หรือละทิ้งการเปลี่ยนแปลงของคุณ เวอร์ชันอื่นอยู่ในรายการแล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>รูปภาพของคุณเอง…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>PDF มีข้อความที่ค้นหาได้อยู่แล้ว (%d อักขระ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>PDF ไม่มีข้อความที่รู้จำได้ – ไม่ได้เปลี่ยนแปลงไฟล์</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — หรือวางบนไอคอนในแถบงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>หยุดการเฝ้าดูโฟลเดอร์ชั่วคราว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>แจ้งเตือนการชำระเงิน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>เงื่อนไขการชำระเงิน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>ปักหมุดไว้ในบริบท</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>ปักหมุดแล้ว – อยู่ในบริบทเสมอ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>ราคา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>ประมวลผล</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>ประมวลผลไฟล์ที่มีอยู่ %lld ไฟล์หรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>ประมวลผลไฟล์ที่มีอยู่…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>ไฟล์ที่ประมวลผลแล้วอยู่ในโฟลเดอร์ที่เฝ้าดูต่อไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>กำลังประมวลผลไฟล์ …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>ผู้ใช้หยุดการประมวลผล – ยังมีไฟล์ค้างอยู่ %d ไฟล์ กด “ทำต่อ” เพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>ผู้ใช้หยุดการประมวลผล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>ชื่อโปรเจกต์</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Prompt</source>
        <translation>พรอมต์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Propose a meeting</source>
        <translation>เสนอนัดประชุม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>ผู้ให้บริการ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>ผู้ให้บริการ (เท่านั้น)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>ไตรมาส</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>ถามและตอบ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>คำสั่งด่วน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>คำสั่งด่วน (คลังความรู้ทั้งหมด)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>คำสั่งด่วนของคลังความรู้นี้</translation>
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
        <translation>Quillmark %1$@ พร้อมให้ใช้งานแล้ว – คุณมี %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>วิธีใช้ Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>Quillmark หยุดทำงานสองครั้งติดกันขณะประมวลผล %@ – ไฟล์นี้ถูกพักไว้และจะไม่ถูกเพิ่มเข้าคิวอีก หากต้องการลองอีกครั้ง ให้แก้ไขไฟล์หรือส่งไฟล์ให้อีกครั้ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>Quillmark เป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>Quillmark ตั้งชื่อเอกสารของคุณด้วย AI: รู้จำประเภทเอกสาร เสนอชื่อไฟล์ที่มีความหมาย ติดแท็ก และเขียนข้อมูลที่ดึงออกมาไว้ข้างไฟล์ได้ ใช้ฟรี และทำงานบนคอมพิวเตอร์ของคุณได้ทั้งหมด</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>Quillmark ตั้งชื่อไฟล์ของคุณ Corvellan เข้าใจไฟล์เหล่านั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>Quillmark ตั้งชื่อ ติดแท็ก และจัดเก็บเอกสารของคุณ – ฟรี ไม่มีขีดจำกัด สามเรื่องที่ปล่อยให้พี่ใหญ่จัดการ:</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>Quillmark ต้องใช้โมเดลภาษาเพื่อตั้งชื่อไฟล์ของคุณ – โมเดลในเครื่องที่แนะนำจะทำงานบนคอมพิวเตอร์เครื่องนี้หลังดาวน์โหลดเพียงครั้งเดียว คุณเปลี่ยนโมเดลภายหลังได้ในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>Quillmark เริ่มทำงานแล้ว ไฟล์บันทึก: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>Quillmark ยังคงใช้ฟรี Corvellan คือพี่ใหญ่สำหรับผู้ที่ต้องการถาม ประเมิน และเชื่อมต่อเอกสารของตน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>ออกจาก Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>ออกโดยยังมีโมเดลในเครื่องโหลดอยู่ – ข้ามการปิดโมเดล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>ใบเสนอราคา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>ฟิลด์ที่ใช้ไม่บ่อย (%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>การอ่านซ้ำด้วยโมเดลล้มเหลว: %@ – ใช้ข้อความที่รู้จำได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>อ่านแบบฟอร์มที่แนบเป็นตาราง – ระบุประเภทเอกสารได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>อ่านรูปภาพนี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>การอ่านแบบฟอร์ม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>อ่านแบบฟอร์มหรือรูปถ่ายที่แนบเป็นตารางแทนการตอบคำถาม “/extract ใบแจ้งหนี้” จะอ่านตามประเภทเอกสารที่ชื่อนั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>อ่านแบบฟอร์มที่เขียนด้วยลายมือได้ แต่มักอ่านตัวเลขผิด โมเดลภาพที่ใหญ่กว่าทำได้ดีกว่าอย่างชัดเจนในงานนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>พร้อม – ทำงานบนคอมพิวเตอร์เครื่องนี้ทั้งหมด ไม่ต้องดาวน์โหลด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>เหตุผล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>ใบเสร็จ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>ได้รับการตอบกลับที่ว่างเปล่าหรือไม่คาดคิดจากโมเดลภาษา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>ผู้รับ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>คำสำคัญสำหรับการรู้จำ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>ข้อความที่รู้จำได้:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>แนะนำ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>บันทึกทุกคำขอไปยังโมเดลภาษาและทุกการตอบกลับแบบคำต่อคำลงใน debug.log อาจมีเนื้อหาเอกสาร – เปิดใช้เฉพาะเพื่อแก้ไขปัญหา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>เลขอ้างอิง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>ลบโมเดลที่ดาวน์โหลดแล้วออกจากดิสก์</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>เอาฟิลด์ออก</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>ลบโมเดลที่ดาวน์โหลดแล้ว “%@” แล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>เปลี่ยนชื่อไม่สำเร็จ (%@) – กำลังขอสิทธิ์เข้าถึงโฟลเดอร์ …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>ซ่อมภายใน</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>แทนที่พรอมต์การดึงข้อมูลปัจจุบันด้วยแม่แบบนี้หรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>เปิดร่างคำตอบในโปรแกรมอีเมลของคุณแล้ว – ตรวจสอบและส่งจากที่นั่น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>ตอบรับ (ทางการ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>ตอบรับ (ไม่เป็นทางการ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>ตอบในเชิงบวกและตกลงตามคำขอ ใช้ภาษาทางการ เป็นมิตรและครบถ้วน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>ตอบในเชิงบวกและตกลงตามคำขอ ใช้ภาษาไม่เป็นทางการแบบเป็นกันเอง เป็นมิตรและครบถ้วน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>รีเซ็ตพรอมต์เป็นข้อความเริ่มต้นหรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>รีเซ็ตเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>การตอบกลับพร้อมรูปภาพมีรูปแบบผิด – ลองใหม่ด้วยข้อความ OCR เท่านั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>ทำต่อ (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>เฝ้าดูโฟลเดอร์ต่อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>กำลังทำต่อ – เหลือ %d ไฟล์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>คำถามค้นหาที่เขียนใหม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>แถว</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>โมเดลเดียวกัน ประเภทเอกสารเดียวกัน ไม่ต้องตั้งค่าซ้ำสองครั้ง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>บันทึกไฟล์ประกอบขนาดเล็กไว้ข้างเอกสารทุกฉบับที่ประมวลผลด้วยการลากและวาง – ชื่อเดียวกัน นามสกุลต่างกัน (เช่น &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;) ไฟล์นี้มีทุกอย่างที่ AI ดึงออกมา: ประเภทเอกสาร แท็ก บาร์โค้ด ฟิลด์ที่ดึงออกมา และข้อความที่รู้จำได้ ตัวเอกสารเองจะไม่ถูกแตะต้อง และจะไม่เขียนทับไฟล์ที่มีอยู่เด็ดขาด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>ค้นหาฟิลด์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>ค้นหา …</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>ดู Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>เลือกโมเดล</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>โปรดเลือกข้อความบางส่วนก่อน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>เลือกโมเดลนี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>ส่งรายงานข้อขัดข้องไปยัง Veltane</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>ส่งรายงานข้อขัดข้องไปยัง Veltane หรือไม่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>ส่งรูปภาพแบบ Base64 ไปยังโมเดลภาษาโดยตรง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>ผู้ส่ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>ส่งไปกับทุกคำขอ:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>ชุดข้อมูล</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>ให้บริการแอปอื่น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>เซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>URL ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>ข้อผิดพลาดของเซิร์ฟเวอร์ (HTTP %1$d): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>บริการ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าได้: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>ผู้ช่วยตั้งค่า…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>ประเภทเอกสารที่ใช้ร่วมกัน: พบ %1$d ประเภท เพิ่มประเภทของแอปนี้ %2$d ประเภท</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>ประเภทเอกสารที่ใช้ร่วมกัน: สร้างไฟล์ด้วยประเภทของแอปนี้ %d ประเภท</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>ประเภทเอกสารที่ใช้ร่วมกัน: ไม่สามารถเขียนไฟล์ %@ ได้ ประเภทของแอปนี้จะถูกรวมเมื่อเปิดครั้งถัดไป</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>ประเภทเอกสารที่ใช้ร่วมกัน: คอนเทนเนอร์ของกลุ่มไม่พร้อมใช้งาน – แอปนี้ใช้ประเภทของตนเองต่อไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>แสดงบันทึกดีบัก</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>แสดงไฟล์บันทึกการทำงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>แสดงไอคอนในถาดระบบ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>แสดงบันทึกการทำงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>แสดงการแจ้งเตือนเมื่อเสร็จ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>แสดงการแจ้งเตือนบนเดสก์ท็อปเมื่อประมวลผลไฟล์ที่วางทั้งหมดเสร็จแล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>ไม่สามารถบันทึกไฟล์ประกอบได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>บันทึกไฟล์ประกอบแล้ว: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>ตั้งแต่เมื่อไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>เป็นแบบนี้มาตั้งแต่เมื่อไร</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>การป้องกันโหมดพักไม่พร้อมใช้งาน: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>ปิดการป้องกันโหมดพัก – คอมพิวเตอร์เครื่องนี้เข้าสู่โหมดพักได้อีกครั้ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>เปิดการป้องกันโหมดพัก – คอมพิวเตอร์เครื่องนี้จะไม่เข้าสู่โหมดพักขณะ Quillmark ทำงาน</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>เล็กที่สุดและเร็วที่สุด – เหมาะกับเอกสารสั้นที่มีโครงสร้างชัดเจน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>สาขาเฉพาะทาง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>แท่งซ้อน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>เริ่มต้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>เริ่มใช้ Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>ยังอยู่ในข้อความ: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>หยุดการประมวลผล</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>ผู้ใช้หยุด: %@ – ไฟล์ยังคงอยู่ในคิว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>เรื่อง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>เสนอให้โทรคุยหรือประชุมสั้น ๆ เพื่อหารือเรื่องนี้ และเสนอช่วงเวลาให้เลือกสองช่วง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>ผลรวม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>สรุปเอกสารที่เกี่ยวข้องเป็นห้าหัวข้อย่อย ระบุแหล่งที่มาของแต่ละข้อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>สรุปบทสนทนาก่อนหน้า – ใช้แทนรอบที่เก่ากว่าในพรอมต์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>สัญลักษณ์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>โมเดลระบบ (บนอุปกรณ์)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>พรอมต์ของโมเดลระบบ (บนอุปกรณ์): %d โทเค็น</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>แท็กสำหรับทุกไฟล์ที่ประมวลผล</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>แท็ก</translation>
    </message>
    <message>
        <source>Tags could not be set: %@</source>
        <translation type="vanished">ไม่สามารถตั้งแท็กได้: %@</translation>
    </message>
    <message>
        <source>Tags set (%1$@): %2$@</source>
        <translation type="vanished">ตั้งแท็กแล้ว (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>นำออกจากบริบท</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>วันที่เลิกสัญญา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>ทดสอบการเชื่อมต่อกับโมเดล AI</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>กำลังทดสอบ …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>ดึงข้อความจาก %1$@ แล้ว (%2$d อักขระ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>อ่านไฟล์ข้อความแล้ว (%d อักขระ)</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>ไม่สามารถเริ่มการรู้จำข้อความได้: ข้อมูลภาษาสำหรับภาษาของเอกสารไม่มีอยู่หรือเสียหาย</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>การรู้จำข้อความล้มเหลว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>การรู้จำข้อความไม่พบสิ่งใด – โมเดลอ่านรูปภาพเอง (ยังไม่ได้ตรวจสอบ)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>ตัดข้อความให้เหลือ %d อักขระสำหรับคำขอไปยังโมเดลภาษา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>ต้องใช้คีย์ API เฉพาะเมื่อเปิด “Require API key” ไว้ในการตั้งค่าเซิร์ฟเวอร์ของ LM Studio</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>คีย์ API จะถูกส่งโดยไม่เข้ารหัส (http://) ไปยัง %@ ใช้ https:// สำหรับเซิร์ฟเวอร์บนคอมพิวเตอร์เครื่องอื่น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>ไม่สามารถอ่านการตอบกลับของโมเดลภาษาเป็น JSON ได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>ไม่สามารถสร้างบริบท PDF ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>ไม่สามารถเปิด PDF ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>ไฟล์ PDF ว่างเปล่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>PDF เสียหายและไม่สามารถเปิดได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>PDF มีการป้องกันด้วยรหัสผ่านและไม่สามารถเปิดได้</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>พรอมต์วิเคราะห์บอกโมเดลภาษาว่าจะอ่านเอกสารที่วางอย่างไร: จะหาวันที่ ประเภทเอกสาร และรายละเอียดใดสำหรับชื่อไฟล์ เปลี่ยนเฉพาะเมื่อการตั้งชื่อไม่เหมาะกับเอกสารของคุณ ตัวยึดตำแหน่ง {{DOKUMENTTEXT}} จะถูกแทนที่ด้วยข้อความเอกสารที่รู้จำได้และต้องคงไว้ ผลลัพธ์ต้องยังเป็น JSON ที่มีฟิลด์ &quot;date&quot; &quot;type&quot; และ &quot;details&quot;</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>คำตอบถูกหยุดแล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>ไม่สามารถอ่านรูปภาพที่แนบมาได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>การรู้จำข้อความในตัวรวดเร็วและให้ผลซ้ำได้ แต่ทำให้ตารางแตกและสลับลำดับการอ่าน โมเดลได้รับทั้งรูปภาพและข้อความที่รู้จำได้ และแก้เฉพาะส่วนที่ผิดอย่างชัดเจน – ตารางจะกลายเป็น Markdown</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>URL ของเซิร์ฟเวอร์ที่ตั้งค่าไว้ไม่ถูกต้อง โปรดตรวจสอบการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>เก็บไฟล์การตั้งค่าที่เสียหายไว้เป็น %@ แล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>บริการแจ้งเตือนของเดสก์ท็อปไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>คลังเอกสารถูกจัดทำดัชนีด้วยโมเดลเอ็มเบดดิงอื่น โปรดจัดทำดัชนีใหม่ในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>ข้อความเอกสารด้านบนจัดเรียงตามตำแหน่ง: หนึ่งบรรทัดของแบบฟอร์มต่อหนึ่งบรรทัด เซลล์คั่นด้วย &quot; | &quot; และหลังแต่ละเซลล์คือตำแหน่งแนวนอนบนแผ่นงานเป็นเปอร์เซ็นต์ เซลล์ที่อยู่ในตำแหน่งใกล้กันเป็นคอลัมน์เดียวกัน แม้จะอยู่คนละบรรทัด การจัดเรียงนี้มาจากพิกัดที่วัดได้ ไม่ใช่จากการตีความ — จงเชื่อถือการจัดเรียงนี้ในเรื่องว่าอะไรอยู่ด้วยกัน เซลล์ที่หายไปจากบรรทัดคือเซลล์ที่อ่านไม่ได้: ฟิลด์นั้นเป็น null และห้ามเลื่อนเซลล์ที่เหลือเพื่อเติมช่องว่าง</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>ประเภทเอกสาร รายละเอียดสำคัญ และบาร์โค้ดที่มี จะถูกรู้จำโดยอัตโนมัติ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>เอกสารจะถูกเปลี่ยนชื่อตามกฎของคุณ และติดแท็กในกรณีที่ตั้งค่าไว้</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>ไม่สามารถบันทึกไฟล์ที่ดาวน์โหลดได้: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>การดาวน์โหลด “%@” จากฮับโมเดลล้มเหลวหรือได้รับมาในสภาพเสียหาย โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>ไม่สามารถลบโมเดลที่ดาวน์โหลดแล้ว “%@” ได้ทั้งหมด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>โมเดลเอ็มเบดดิงไม่ได้ส่งเวกเตอร์ของข้อความกลับมา จึงค้นหาเอกสารไม่ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>ใช้พารามิเตอร์เพิ่มเติมในการตั้งค่าไม่ได้: %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>ไฟล์นี้ไม่มีประเภทเอกสาร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>ไฟล์นี้ไม่มีแทร็กเสียงที่อ่านได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>ไม่สามารถอ่านไฟล์เป็นไฟล์ส่งออกประเภทเอกสารได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>อ่านไฟล์ไม่ได้: เริ่มกระบวนการอ่านของไฟล์ไม่ได้ ไฟล์ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>อ่านไฟล์ไม่ได้: กระบวนการอ่านของไฟล์ไม่เสร็จภายใน %d วินาที ไฟล์ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>อ่านไฟล์ไม่ได้: กระบวนการอ่านของไฟล์จบลงโดยไม่คาดคิด (รหัสออก %d) ไฟล์ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>อ่านไฟล์ไม่ได้: กระบวนการอ่านของไฟล์ให้คำตอบที่เข้าใจไม่ได้ ไฟล์ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>อ่านไฟล์ไม่ได้: กระบวนการอ่านของไฟล์หยุดทำงาน (%@) ไฟล์ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>อ่านไฟล์ไม่ได้: กระบวนการอ่านของไฟล์ใช้หน่วยความจำเกินกว่าที่อนุญาต ไฟล์ยังคงเหมือนเดิม</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>ไฟล์นี้ไม่มีแทร็กวิดีโอ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>ไฟล์ถูกเปลี่ยนแปลงระหว่างที่กำลังอ่าน – จะเก็บไฟล์ที่ใหม่กว่าไว้</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %1 ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %@ ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>ไม่สามารถโหลดรูปภาพได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>โมเดลภาษาที่ใช้อยู่ – เปลี่ยนได้ในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>โมเดลภาษาทำหน้าที่อ่าน: ตั้งชื่อเอกสารของคุณ รู้จำประเภท และดึงฟิลด์ออกมา เป็นส่วนที่คิด – เลือกได้ที่นี่</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>โมเดลในเครื่องทำงานไม่เสร็จภายใน %d วินาที จึงยกเลิกคำตอบ ตรวจสอบภาระหน่วยความจำของคอมพิวเตอร์เครื่องนี้ (ตัวตรวจสอบระบบ) และขนาดของโมเดล</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>โมเดลในเครื่องไม่สร้างโทเค็นใดภายใน %d วินาที จึงยกเลิกคำตอบ ตรวจสอบภาระหน่วยความจำของคอมพิวเตอร์เครื่องนี้ (ตัวตรวจสอบระบบ) และขนาดของโมเดล</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>รันไทม์ของโมเดลในเครื่องไม่มีในเวอร์ชันนี้ โปรดเลือกผู้ให้บริการอื่นในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>ไม่สามารถโหลดหรือเรียกใช้โมเดลในเครื่อง “%@” ได้: ไฟล์ของโมเดลไม่ครบ เสียหาย หรือเป็นชนิดที่รันไทม์ในเครื่องไม่รองรับ</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>ยังไม่ได้ดาวน์โหลดโมเดลในเครื่อง “%@” โปรดดาวน์โหลดในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>ไม่สามารถสร้างร่างอีเมลได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>โมเดลเพิ่มตัวเลขที่ไม่มีในข้อความที่รู้จำได้: %@ – โปรดตรวจสอบ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>โมเดลไม่ได้ตอบประเด็นนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>โมเดลไม่ได้ตอบด้วยรายการฟิลด์ที่ใช้ได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>โมเดลไม่รับรูปภาพ</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>ฮับโมเดลไม่มีโมเดล “%@”</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>ฮับโมเดลปฏิเสธการเข้าถึง “%@”: โมเดลเป็นแบบส่วนตัวหรือจำกัดการเข้าถึง ยอมรับเงื่อนไขบนฮับแล้วใส่โทเค็นการเข้าถึงในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>โมเดลจะถูกเก็บไว้ในเครื่องและทำงานบนคอมพิวเตอร์เครื่องนี้ทั้งหมด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>โมเดลไม่ได้ส่งอะไรกลับมา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>โมเดลส่งค่าที่อ่านไม่ได้ในฟิลด์ตัวเลข – จึงตั้งเป็น null</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>คำตอบของโมเดลไม่มีทั้งวันที่ ประเภท และรายละเอียด – ไฟล์ยังคงใช้ชื่อเดิม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>คำตอบของโมเดลไม่มี &quot;filename&quot;</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>คำตอบของโมเดลไม่ใช่ JSON ที่ถูกต้อง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>ข้อความที่โมเดลอ่านซ้ำต่างจากข้อความที่รู้จำได้มากเกินไป (คงไว้ %.0f %%) – จึงใช้ข้อความที่รู้จำได้ต่อ</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>การเชื่อมต่อเครือข่ายขาดหาย</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>โมเดลบนอุปกรณ์ยังดาวน์โหลดไม่เสร็จ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>ไม่สามารถเขียนพาธของโปรแกรมลงในรายการเริ่มอัตโนมัติได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>พรอมต์ไม่มีโครงสร้าง JSON ที่อ่านได้ จึงแก้ไขฟิลด์ได้เฉพาะในข้อความ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>คิวรีซ้อนกันลึกเกินไป</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>คำตอบยาวเกินกว่าจะส่งต่อให้โปรแกรมอีเมล</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>เหมือนกับ “/extract”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>เหมือนกับ “/extract” – มีชื่อที่สองเพราะ REST API เรียกแบบนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>โมเดล AI ที่เลือกประมวลผลรูปภาพไม่ได้ เลือกโมเดลในเครื่องที่รู้จำภาพได้หรือโมเดลบนคลาวด์ในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>โมเดล AI ที่เลือกเขียนเอกสารไม่ได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>โมเดลในเครื่องที่เลือกรองรับเฉพาะข้อความและใช้รูปภาพไม่ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>โมเดลที่เลือก (%@) มองเห็นรูปภาพไม่ได้ – ใช้เฉพาะข้อความที่รู้จำได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>โมเดลที่เลือก (%@) มองเห็นรูปภาพไม่ได้ ไม่ได้วิเคราะห์รูปภาพ – เลือกโมเดลที่รองรับรูปภาพในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>เซิร์ฟเวอร์เปลี่ยนเส้นทางไปยังที่อยู่ที่ใช้ไม่ได้</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>เซิร์ฟเวอร์เปลี่ยนเส้นทางหลายครั้งเกินไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>เซิร์ฟเวอร์ไม่ได้รายงานโมเดลใด</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>การตอบกลับของเซิร์ฟเวอร์มีขนาดใหญ่เกินไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>โมเดลที่เล็กที่สุดในที่นี้ที่อ่านรูปภาพได้ – เร็ว และดีพอสำหรับงานสแกนที่ชัด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>โมเดลระบบ (บนอุปกรณ์) ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>โมเดลระบบ (บนอุปกรณ์) ยังไม่ได้เปิดใช้ โปรดเปิดใช้ในการตั้งค่าระบบ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>โมเดลระบบ (บนอุปกรณ์) ไม่รองรับบนคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>โมเดลระบบ (บนอุปกรณ์) ยังเตรียมพร้อมไม่เสร็จ โปรดลองอีกครั้งในอีกสักครู่</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>โมเดลระบบ (บนอุปกรณ์) รองรับเฉพาะข้อความ – ละเว้นรูปภาพ แต่ยังใช้ข้อความ OCR อยู่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>โมเดลระบบในเวอร์ชันนี้ประมวลผลได้เฉพาะเอกสารข้อความและ PDF – ไม่รองรับรูปถ่ายหรือรูปภาพ หากต้องการวิเคราะห์รูปภาพ [คลิกที่นี่](quillmark://vision-models) เพื่อดาวน์โหลดโมเดลที่เหมาะสม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>โฟลเดอร์ปลายทางเข้าถึงไม่ได้อีกต่อไป – ไฟล์ที่ประมวลผลแล้วจะอยู่ในโฟลเดอร์ที่เฝ้าดู</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>ไฟล์ข้อความว่างเปล่า – ไม่ได้เปลี่ยนแปลงไฟล์</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>การตรวจหาอัปเดตล้มเหลว</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>ฟีดอัปเดตตอบกลับด้วยสถานะ HTTP %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>ไม่สามารถโหลดฟีดอัปเดตได้: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>ฟีดอัปเดตมีขนาดใหญ่กว่า %d MiB</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>ฟีดอัปเดตไม่ใช่ appcast (ฟีด RSS ของรุ่นที่เผยแพร่)</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">ฟีดอัปเดตไม่ใช่ XML ที่ถูกต้อง (บรรทัด %1$d: %2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>ฟีดอัปเดตไม่ใช่ XML ที่ถูกต้อง (บรรทัด %d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>ฟีดอัปเดตไม่มีรุ่นที่ระบุเวอร์ชัน</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>ฟีดอัปเดตต้องเป็นที่อยู่ https ไม่ใช่ “%@”</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>ฟีดอัปเดตถูกเปลี่ยนเส้นทางออกจาก https</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>ไม่สามารถอ่านวิดีโอได้ – ดึงเฟรมออกมาไม่ได้เลย</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>โฟลเดอร์ที่เฝ้าดูเข้าถึงไม่ได้อีกต่อไป โปรดเลือกอีกครั้ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>ประเภทเอกสารเหล่านี้มีอยู่แล้วโดยมีการตั้งค่าต่างกัน การข้ามจะคงของคุณไว้ ส่วนอื่นทั้งหมดถูกนำเข้าแล้วโดยไม่แจ้ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>แอปกำหนดฟิลด์เหล่านี้เองและแทนที่ที่นี่ไม่ได้: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>บิลด์นี้ไม่มีฟีดอัปเดต จึงตรวจหาอัปเดตไม่ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>คำสั่งนี้อ่านรูปภาพที่แนบ แนบรูปถ่ายหรือภาพสแกนก่อน – แล้ว “/extract” จะอ่านเป็นตาราง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>เดสก์ท็อปนี้ไม่มีถาดระบบ Quillmark จึงทำงานต่อในถาดระบบไม่ได้ การปิดหน้าต่างจะปิดแอป เว้นแต่มีการเฝ้าดูโฟลเดอร์อยู่</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>ประเภทเอกสารนี้ถูกเปลี่ยนในแอปอื่นระหว่างนี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>ไฟล์ที่ดาวน์โหลดนี้ขาด “processor_config.json” – หากไม่มีไฟล์นี้ โมเดลจะถูกโหลดเป็นแบบข้อความเท่านั้นและรูปภาพจะถูกทิ้ง ลบแล้วดาวน์โหลดใหม่ หรือเลือกโมเดลอื่น</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>ไฟล์นี้ไม่ใช่ไฟล์ส่งออกประเภทเอกสารของ Corvellan</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>ไฟล์นี้ใช้รูปแบบประเภทเอกสาร %d ซึ่งเวอร์ชันนี้อ่านไม่ได้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>เอกสาร iWork นี้ไม่มีภาพตัวอย่าง – โปรดส่งออกเป็น PDF แล้วเพิ่มไฟล์นั้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>นี่คือแบบฟอร์มที่กรอกแล้ว ส่งคืนเนื้อหาเป็น JSON เท่านั้น ไม่ต้องมีสิ่งอื่น

สร้างคีย์จากป้ายกำกับของแบบฟอร์มเอง: ตัวพิมพ์เล็ก ไม่มีช่องว่าง ไม่มีเครื่องหมายกำกับเสียง ฟิลด์ที่ปรากฏครั้งเดียว (ชื่อ วันที่ เลขที่ของแผ่น) ให้อยู่ระดับบนสุด ตารางที่มีบรรทัดซ้ำกันให้ใส่ในอาร์เรย์ชื่อ &quot;rows&quot; หนึ่งออบเจ็กต์ต่อหนึ่งบรรทัด โดยใช้คีย์เดียวกันทุกบรรทัด

แต่ละฟิลด์มีข้อมูลเพียงหนึ่งอย่างเท่านั้น ที่ใดมีสองสิ่งอยู่ติดกันบนแผ่น – ตัวเลขกับเวลา ชื่อกับรหัส – ให้แต่ละสิ่งมีคีย์ของตนเอง แทนที่จะรวมไว้ในคีย์เดียว ฟิลด์ที่ค่าอ่านแล้วเหมือนสองคำตอบถือว่าผิด

ที่ใดตารางนับจำนวน ให้ใช้ชื่อ &quot;total&quot; (จำนวนทั้งหมดของบรรทัด) &quot;ok&quot; และ &quot;nok&quot; ตามนี้ทุกตัวอักษร แทนคำเรียกของแบบฟอร์มเองสำหรับสามคอลัมน์นั้น เพื่อให้ตรวจสอบผลรวมได้ ห้ามเขียนคอลัมน์เช่นนี้สองครั้งภายใต้สองชื่อ

อ่านทุกค่า อย่าคำนวณสิ่งใด ค่าที่อ่านไม่ได้อย่างมั่นใจคือ null – ห้ามเดา และห้ามใช้ตัวเลขที่คำนวณเอง

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>นี่ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>รายการนี้อ่านโครงสร้าง JSON ในพรอมต์ การเปลี่ยนชื่อ เปลี่ยนชนิด เพิ่ม ย้าย หรือเอาฟิลด์ออก จะเขียนใหม่เฉพาะโครงสร้างนั้น – หมายเหตุรอบ ๆ ยังคงเดิม แต่ละชื่อจะกลายเป็นคีย์ในผลลัพธ์และเป็นคอลัมน์ในรายการไฟล์ คำแนะนำจะถูกเขียนเป็นตัวยึดตำแหน่งของฟิลด์ข้อความ และโมเดลจะทำตาม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>คลังเอกสารของโปรเจกต์นี้ว่างเปล่า โปรดเพิ่มเอกสารลงในโปรเจกต์ก่อน</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>พรอมต์นี้ทำงานเป็นขั้นที่สองทันทีที่รู้จำเอกสารประเภทนี้ได้ ผลลัพธ์จะถูกเขียนลงในไฟล์ประกอบ (JSON หรือ CSV) ข้างเอกสาร – เฉพาะเมื่อเปิดไฟล์ประกอบไว้ในการตั้งค่า “การจัดเก็บ” กำหนดฟิลด์ที่ต้องการเป็นโครงสร้าง JSON ในพรอมต์โดยตรง ตัวยึดตำแหน่ง %@ จะถูกแทนที่ด้วยข้อความเอกสาร คิวอาร์โค้ด/บาร์โค้ดที่รู้จำได้จะถูกต่อท้ายโดยอัตโนมัติ เว้นว่างไว้เพื่อปิดการดึงข้อมูลสำหรับประเภทเอกสารนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>ตู้นิรภัยนี้ถูกล็อกอยู่</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>โทเค็นที่ใช้: พรอมต์ %1$d คำตอบ %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>เล็กเกินไปสำหรับ “การเขียนเอกสาร” – ทำสัญญาได้ไม่ครบถ้วน ส่วนงานอื่นใช้ได้</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>ระดับบนสุด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>หัวข้อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>รวมทั้งหมด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>ยอดรวม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>แปลโดยไม่ค้นหาในคลังความรู้ – ระบุได้ เช่น “/translate อังกฤษ”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>แปลโดยไม่ค้นหาในคลังความรู้ “/translate” อย่างเดียวจะใช้คำตอบล่าสุด “/translate อังกฤษ” กำหนดภาษาปลายทาง “/translate อังกฤษ &lt;ข้อความ&gt;” แปลข้อความนั้น ถ้ามีเอกสารแนบ จะแปลเอกสารนั้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>การรักษา</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>ทดลองกับแบบฟอร์มลายมือแล้ว: อ่านถูกทุกบรรทัด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>ชนิดไฟล์ที่ไม่รู้จัก: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>เลิกปักหมุดจากบริบท</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>ชนิดไฟล์ที่ไม่รองรับ (%@) – ประมวลผลได้เฉพาะ PDF รูปภาพ และไฟล์ข้อความ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>มีอัปเดต: Quillmark %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>การตรวจหาอัปเดตล้มเหลว: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>ใช้เซิร์ฟเวอร์ในเครื่องที่คุณเปิดใช้อยู่แล้ว</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>ใช้เป็นประเภทสำรองสำหรับเอกสารที่ไม่รู้จำ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>ใช้ชื่อเป็นคำสำคัญ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>ใช้สิทธิ์เข้าถึงโฟลเดอร์ที่บันทึกไว้สำหรับ “%@”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>ภาษีมูลค่าเพิ่ม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>เลขประจำตัวผู้เสียภาษี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>ใช้ได้ถึง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>ใช้ได้ถึง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>ยานพาหนะ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>เวอร์ชัน %1$@ (%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>เวอร์ชัน %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>เวอร์ชัน %@ เป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>ดูบน Hugging Face</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>รับประกันถึง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>เฝ้าดูโฟลเดอร์นี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>เฝ้าดูโฟลเดอร์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>โฟลเดอร์ที่เฝ้าดู: เพิ่มไฟล์ที่มีอยู่ %d ไฟล์เข้าคิวตามคำขอ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>โฟลเดอร์ที่เฝ้าดู: เพิ่มไฟล์ใหม่ %d ไฟล์เข้าคิว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>โฟลเดอร์ที่เฝ้าดู: เพิ่มไฟล์ที่ยังไม่เสร็จ %d ไฟล์เข้าคิวอีกครั้ง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>โฟลเดอร์ที่เฝ้าดู: ไม่สามารถบันทึกสิทธิ์เข้าถึง “%@” ได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>โฟลเดอร์ที่เฝ้าดู: โฟลเดอร์ที่บันทึกไว้เข้าถึงไม่ได้อีกต่อไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>กำลังเฝ้าดู “%@”</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>กำลังเฝ้าดู “%@” – คลิกเพื่อเปิดโฟลเดอร์ในตัวจัดการไฟล์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>กำลังเฝ้าดูโฟลเดอร์ “%@” – ไฟล์ใหม่จะได้รับการประมวลผลโดยอัตโนมัติ</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>กำลังเฝ้าดู “%@”</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>ยินดีต้อนรับสู่ Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>สิ่งที่ Corvellan เพิ่มให้</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>สิ่งที่ Quillmark ไม่ได้ทำ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>เรียกเก็บเงินเท่าไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>ค้างชำระเท่าไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>คุณขออะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>คุณคัดค้านเรื่องอะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>คุณเสนออะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>วันที่เท่าไร</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>สิ่งที่เกิดขึ้นกับไฟล์ที่ประมวลผลแล้ว: ทุกอย่างที่คุณวางบนหน้าต่างหรือใส่ในโฟลเดอร์ที่เฝ้าดูจะถูกเปลี่ยนชื่อและติดแท็ก ที่นี่คุณกำหนดว่าจะเกิดอะไรขึ้นอีก – ไฟล์ประกอบที่มีข้อมูลที่ดึงออกมา การแจ้งเตือน ตัวโฟลเดอร์ที่เฝ้าดู และแอปจะพร้อมใช้งานในถาดระบบและหลังเข้าสู่ระบบหรือไม่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>วันที่ออกใบแจ้งหนี้คือวันไหน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>ยกเลิกอะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>อะไรเสีย</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>เกี่ยวกับอะไร</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>นี่คืออะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>ผิดตรงไหน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>ราคาเท่าไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>บทความควรเกี่ยวกับอะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>เหตุผลคืออะไร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>เมื่อใช้ได้ คำสั่งเหล่านี้จะมาก่อนคำสั่งด่วนที่ชื่อเดียวกัน</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>โมเดลมองหน้ากระดาษได้หรือไม่ ไม่ใช่แค่อ่าน การรู้จำข้อความคัดลอกตัวอักษรจากงานสแกน – ทำได้ดีกับหน้าที่พิมพ์ แต่ให้ผลเป็นข้อความเท่านั้น การรู้จำรูปภาพหมายความว่าโมเดลเห็นหน้ากระดาษจริง: เลย์เอาต์ ตาราง ตราประทับ ลายเซ็น รูปถ่ายที่ไม่มีข้อความเลย หากไม่มีความสามารถนี้ รูปถ่ายจะถึงโมเดลเป็นเพียงข้อความที่รู้จำได้ และทุกสิ่งที่ไม่ใช่ตัวอักษรจะหายไป</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>โมเดลเขียนเอกสารทั้งฉบับให้คุณได้หรือไม่ – จดหมาย สัญญา บทความบล็อก – โดยใช้สิ่งที่โปรเจกต์รู้ คุณเลือกแม่แบบ ตอบคำถามไม่กี่ข้อ แล้วฉบับร่างจะเขียนขึ้นจากเอกสารของคุณเอง ไม่ใช่ทุกโมเดลที่ทำได้: โมเดลเล็กจะหลงประเด็นและส่งจดหมายกลับมาครึ่งฉบับเมื่อขอให้แก้ข้อความที่ทำเครื่องหมายไว้เพียงตอนเดียว ตัดสินจากสิ่งที่โมเดลพิสูจน์ได้ที่นี่ ไม่ใช่จากขนาด</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>โมเดลอ่านแบบฟอร์มที่กรอกแล้วอย่างมีโครงสร้างได้หรือไม่: ช่องไหนมีรายการใด ทั้งแบบพิมพ์และลายมือ เพื่อให้ค่ามาถึงเป็นฟิลด์ ไม่ใช่เป็นข้อความก้อนเดียว งานนี้ยากกว่าการมองภาพ – โมเดลอาจทำอย่างหนึ่งได้แต่ยังทำอีกอย่างผิด เพราะที่นี่ทุกตัวเลขมีความสำคัญ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>ใบแจ้งหนี้ใบไหนค้างชำระ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>หน่วยงานหรือบริษัทใด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>คุณเขียนให้ใครอ่าน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>แจ้งเตือนใคร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>ใบแจ้งหนี้ถึงใคร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>จดหมายถึงใคร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>คู่กรณีคือใคร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>ใบเสนอราคาถึงใคร</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>ใครขาดเรียน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>จำนวนคำ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>งาน / เรื่อง</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>ใช้ได้กับ “การเขียนเอกสาร” แต่ให้ผลที่ใช้ไม่ได้บ่อยกว่า</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>เขียนบันทึกดีบัก (ทุกคำขอและการตอบกลับของโมเดลภาษา)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>แกน X</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>แกน Y</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>ปี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>ใช่/ไม่ใช่</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>คุณจะได้รับรูปภาพต้นฉบับด้วย ลำดับตัวเลขในรูปภาพเชื่อถือได้น้อยกว่าข้อความด้านบน – ให้เอาตัวเลขและรหัสจากข้อความ และใช้รูปภาพเพื่อตัดสินเฉพาะสิ่งที่ข้อความยังไม่ชัดเจน

ห้ามคำนวณค่าใด ๆ อ่านทุกตัวเลข สิ่งใดที่อ่านไม่ได้อย่างมั่นใจคือ null – ห้ามใช้ค่าที่คำนวณเอง</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>คุณเปลี่ยนได้ทุกเมื่อที่ การตั้งค่า › ขั้นสูง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>คุณจะได้รับรูปภาพ %1$d รูป รูปแรกแสดงทั้งแบบฟอร์มและบอกเลย์เอาต์ อีก %2$d รูปถัดไปเป็นส่วนตัดแนวนอนของแบบฟอร์มเดียวกัน จากบนลงล่างและซ้อนกันเล็กน้อย — แสดงเนื้อหาเดียวกันอย่างคมชัด อ่านทุกค่าจากส่วนตัด และใช้ภาพรวมเพื่อดูเพียงว่าค่านั้นอยู่แถวและคอลัมน์ใด รายงานแต่ละแถวเพียงครั้งเดียว แม้ในที่ที่ส่วนตัดสองส่วนซ้อนกัน</translation>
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
        <translation>คุณประกอบข้อความที่อ่านจากรูปภาพด้วย OCR กลับคืน คุณได้รับรูปภาพและข้อความที่รู้จำได้

ทำสี่อย่างนี้:
1. ต่อคำที่ถูกแยกที่การขึ้นบรรทัดใหม่ (&quot;Fach-&quot; + &quot;semester&quot; กลายเป็น &quot;Fachsemester&quot;)
2. เรียงข้อความตามลำดับการอ่าน: หัวข้อและค่าที่เป็นของหัวข้อนั้นอยู่ด้วยกัน
3. เปลี่ยนตารางให้เป็นตาราง Markdown – หนึ่งแถวต่อหนึ่งระเบียน หัวคอลัมน์อยู่ในแถวแรก
4. แก้เฉพาะสิ่งที่รูปภาพแสดงต่างออกไปอย่างชัดเจน

คงทุกตัวเลข ชื่อ วันที่ และจำนวนเงินไว้ตามเดิมทุกประการ ห้ามแต่งเติม ห้ามเพิ่ม ห้ามตัดทิ้ง ตอบด้วยข้อความเท่านั้น – ไม่ต้องอธิบาย ไม่ต้องเกริ่นนำ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>คุณอ่านข้อความของรูปภาพ ส่งคืนข้อความที่อยู่ในรูปภาพตามจริงทุกประการ – ตารางเป็น Markdown ตามลำดับการอ่าน ห้ามแต่งเติม หากส่วนใดอ่านไม่ได้ ให้เขียน [อ่านไม่ได้] ตอบด้วยข้อความเท่านั้น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>ถูกยกเลิก</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>ข้อผิดพลาดทางคณิตศาสตร์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>ข้อผิดพลาดของบัส</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>วัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>กำหนดเวลา</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>อุปกรณ์ไม่รองรับ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>เช่น 1,200 € ก่อนภาษี</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>เช่น 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>เช่น ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>เช่น ฟิตเนส ค่าไฟ ประกัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>เช่น ใบแจ้งค่าทำความร้อนปี 2025 คำร้องที่ถูกปฏิเสธ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>เช่น เครื่องทำความร้อนในห้องนอนไม่อุ่น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>เช่น ป่วย ธุระในครอบครัว</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>เช่น ผ่อนชำระ อัตราลดหย่อน ขยายเวลา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>เช่น คัดค้านใบแจ้งค่าไฟ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>เช่น เจ้าของธุรกิจขนาดเล็กที่ไม่มีแผนกไอที</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>เช่น วันนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>เช่น ปรับปรุงเว็บไซต์ใหม่ เวิร์กช็อป 3 ครั้ง</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>โทเค็นสิ้นสุด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>ทุกอย่างเกี่ยวกับยานพาหนะหนึ่งคัน – ใบแจ้งหนี้จากอู่ รายงานการตรวจสภาพ การจดทะเบียน ประกันภัย การซื้อและการขาย น้ำมันและที่จอดรถ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>เลขที่แฟ้มหรือเลขที่ใบแจ้งหนี้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>สำหรับทุกไฟล์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>แบบฟอร์ม: พอใช้</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>ดีสำหรับแบบฟอร์ม</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>บันทึกสุขภาพของบุคคลหนึ่ง – จดหมายจากแพทย์ ผลการตรวจ รายงานแล็บ ใบสั่งยา ใบแจ้งหนี้จากแพทย์ โรงพยาบาล และร้านขายยา</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>คำสั่งไม่ถูกต้อง</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>ในอีก 14 วัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>ถูกบังคับปิด</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>เว้นว่างไว้หากเป็น “ในวันที่เร็วที่สุดที่ทำได้”</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>โหลดเป็น %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>เดือน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>ไม่มีวันที่</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>ไม่เหมาะกับการเขียน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>ไม่ได้ระบุ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>เฉพาะเมื่อเปิดใช้ใน LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>เฉพาะเมื่อแนบรูปภาพ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>เฉพาะเมื่อแนบรูปภาพ – ถ้าไม่มี ไฟล์แนบที่ส่งโดยไม่มีคำถามก็ทำแบบเดียวกัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>หรือช่วงหลายวัน</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>ใบเสร็จและใบแจ้งหนี้ของธุรกิจหรือครัวเรือน – การซื้อ บริการ การสมัครสมาชิก ค่าธรรมเนียม</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>วนซ้ำ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>ตอบกลับ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>ข้อผิดพลาดการแบ่งเซกเมนต์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>สัญญาณ %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>สรุป</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>ถูกสิ้นสุด</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>ขีดจำกัดโทเค็น</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>การเขียน: พอใช้</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>ไม่พบ xdg-email โปรดติดตั้ง xdg-utils</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>ไม่สามารถเริ่ม xdg-email ได้: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>xdg-email สิ้นสุดด้วยสถานะ %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>xdg-email ถูกหยุดด้วยสัญญาณ %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>ไม่สามารถโหลด “%1$@” พร้อมการรองรับรูปภาพได้: %2$@ – กำลังลองใช้สำหรับข้อความเท่านั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>“%1$@” ถูกโหลดโดยไม่รองรับรูปภาพ แม้จะอยู่ในรายชื่อโมเดลภาพ: %2$@ – จึงใช้ข้อความอย่างเดียว เลือกโมเดลภาพอื่นในการตั้งค่าเพื่อแก้ปัญหานี้</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>ไม่สามารถโหลด “%@” พร้อมการรองรับรูปภาพได้ – กำลังลองใช้สำหรับข้อความเท่านั้น</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>“%@” ไม่รับรูปภาพ: ตัวประมวลผลอินพุตของโมเดลทิ้งรูปภาพไป จึงใช้เฉพาะข้อความ โปรดเลือกโมเดลอื่นที่รองรับรูปภาพ (vision) ในการตั้งค่า</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>ไม่พบ “%@” ในข้อความ</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>พบ “%@” ในข้อความ</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ เชื่อมต่อสำเร็จ การตอบกลับ: %@</translation>
    </message>
</context>
</TS>
