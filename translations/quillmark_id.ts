<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>“%@” saat ini menjadi jenis cadangan dan akan kehilangan peran itu.</translation>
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
        <translation>## Penerima
Wali kelas dan kelas.
## Ketidakhadiran
Siapa, pada hari apa, dan alasannya dalam satu kalimat singkat.
Tanpa rincian medis – sekolah tidak memerlukannya.
## Pelajaran yang tertinggal
Satu kalimat bahwa pelajaran akan dikejar.
## Penutup
Salam penutup dengan nama orang tua.</translation>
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
        <translation>## Judul
Konkret, bukan umpan klik.
## Pembuka
Dua atau tiga kalimat: apa yang didapat pembaca.
## Isi
Dua sampai empat bagian dengan subjudul masing-masing.
## Contoh
Satu contoh nyata – lebih baik daripada tiga penjelasan.
## Penutup
Apa yang bisa dilakukan sekarang.</translation>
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
        <translation>## Rujukan
Faktur mana, tanggal berapa, berapa jumlahnya.
## Status
Apa yang jatuh tempo kapan, dan bahwa itu masih belum dibayar.
## Permintaan
Tenggat baru, rekening, apa yang terjadi setelah lewat.
## Penutup
Ramah, tanpa ancaman – dan catatan jika pembayaran sudah terkirim bersamaan dengan surat ini.</translation>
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
        <translation>## Pengirim dan penerima
Siapa menagih siapa, dengan alamat.
## Nomor dan tanggal faktur
Nomor, tanggal faktur, periode layanan.
## Rincian
Satu baris per item: uraian, jumlah, harga satuan, total.
## Total
Neto, PPN, bruto.
## Pembayaran
Jangka waktu pembayaran, rekening, berita transfer.</translation>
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
        <translation>## Perihal
Satu baris yang menyebutkan tentang apa ini.
## Pembuka
Sapaan dan alasan menulis.
## Isi
Pokok masalahnya, satu gagasan per paragraf.
## Permintaan
Apa yang harus terjadi, dan kapan.
## Penutup
Salam penutup dan lampiran.</translation>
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
        <translation>## Perihal
Apa yang dimohonkan, dengan nomor referensi jika ada.
## Permohonan
Satu kalimat: apa yang dimohonkan, mulai kapan.
## Alasan
Mengapa – fakta yang penting untuk keputusan.
## Lampiran
Apa yang dilampirkan sebagai bukti.
## Penutup
Salam penutup, dan permintaan jawaban tertulis.</translation>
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
        <translation>## Perihal
Apa yang dibatalkan, dengan nomor kontrak atau nomor pelanggan.
## Pembatalan
Satu kalimat: kontrak dibatalkan, per tanggal berapa.
## Tanggal
Tanggal kontrak harus berakhir – dan jika tidak, &quot;pada tanggal terdekat yang memungkinkan&quot;.
## Konfirmasi
Minta konfirmasi tertulis yang menyebut tanggal berakhir.
## Penutup
Salam penutup, dan apa yang terjadi dengan debit otomatis.</translation>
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
        <translation>## Perihal
Apa yang ditawarkan, dalam satu kalimat.
## Cakupan
Apa yang termasuk – dan apa yang tidak.
## Harga
Item dengan harga, sebelum dan sesudah pajak.
## Jadwal
Kapan dimulai, berapa lama.
## Masa berlaku
Berapa lama penawaran berlaku, apa langkah berikutnya.</translation>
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
        <translation>## Perihal
Keputusan atau tagihan mana, dengan rujukan dan tanggalnya.
## Keberatan
Satu kalimat: keberatan diajukan, dalam tenggat waktu.
## Alasan
Apa yang salah, poin demi poin – fakta, bukan kekesalan.
## Permintaan
Apa yang seharusnya terjadi sebagai gantinya.
## Penutup
Minta tanda terima; sebutkan lampiran.</translation>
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
        <translation>## Perihal
Unit hunian mana, kerusakan apa.
## Kerusakan
Apa tepatnya, di ruangan mana, sejak kapan – dan apa yang terhalang olehnya.
## Permintaan
Perbaikan, dengan tanggal paling lambat selesai.
## Akses
Kapan seseorang bisa masuk.
## Penutup
Salam penutup; sebutkan foto sebagai lampiran.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%1$@ dari %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>%1$d berkas diproses, %2$d dengan galat. Lihat log untuk detailnya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%1$d dari %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%1$d dari %2$d, %3$d gagal</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>%1$d bingkai video – di atas %2$d, memori dan waktu bertambah secara nyata; kurangi “frames” jika komputer ini kewalahan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>%1$lld berkas di “%2$@” (termasuk subfolder) akan diganti nama dan diberi tag. Ini tidak bisa dibatalkan begitu saja.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>%1$lld berkas di “%2$@” akan diganti nama dan diberi tag. Ini tidak bisa dibatalkan begitu saja.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>%@ dihitung</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@ bukan jenis berkas yang dibaca Quillmark – dilewati.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>%@ memerlukan akses tulis ke folder ini untuk mengganti nama berkas. Harap konfirmasi dengan “Buka”.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>%d berkas telah dinamai. Sekarang mau bertanya kepadanya? Corvellan menjadikannya basis pengetahuan yang dapat dicari, lengkap dengan obrolan – semuanya lokal.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>%d berkas sedang diproses…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>%d berkas diterima melalui pengelola berkas.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>%d berkas berhasil diproses.</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>%d model ditemukan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld baris</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ Kata kunci</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ Tag</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>1 berkas berhasil diproses.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. Letakkan berkas</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. AI membacanya</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. Berkas tertata</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>Salinan berkas pengaturan yang rusak tidak dapat disimpan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>Jenis dokumen hanya dikenali dari kata kuncinya: aplikasi membandingkannya dengan jenis dokumen yang dilaporkan model bahasa. Minimal satu diperlukan — tanpa kata kunci, jenis ini tidak pernah dikenali.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>Seratus faktur, satu tabel.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>Seratus faktur, satu tabel. Bidang dari setiap faktur sebagai kolom, jumlah total, ekspor ke Excel.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>Basis pengetahuan dengan obrolan: tanyai dokumen Anda, dapatkan jawaban beserta sumbernya – semuanya di komputer Anda.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>Antarmuka HTTP lokal untuk FileMaker, skrip, dan otomatisasi.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>Perintah cepat adalah instruksi yang disimpan. Ketik /nama di obrolan, bila perlu diikuti pertanyaan: instruksi dikirim ke model sebagai bagian tambahan prompt, pertanyaan adalah yang dicari oleh pencarian. Tanpa pertanyaan, instruksi itu sendiri menjadi pertanyaannya.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>Perintah cepat adalah instruksi yang disimpan. Ketik /nama di obrolan, bila perlu diikuti pertanyaan: instruksi dikirim ke model sebagai bagian tambahan prompt, pertanyaan adalah yang dicari oleh pencarian. Tanpa pertanyaan, instruksi itu sendiri menjadi pertanyaannya. Perintah cepat basis pengetahuan dengan nama yang sama mengalahkan perintah global. Tindakan bawaan, bukan perintah cepat: /compact meringkas percakapan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>Folder pindaian: berkas yang baru muncul di folder ini otomatis diganti nama dan diberi tag – ideal sebagai folder tujuan pemindai dokumen. Berkas yang sudah ada di folder saat Anda memilihnya tidak disentuh; subfolder hanya jika Anda menyertakannya. Pemrosesan menunggu hingga berkas selesai ditulis sepenuhnya. Berkas yang masuk saat aplikasi tertutup akan diproses saat aplikasi dijalankan berikutnya – aktifkan jalankan saat masuk agar folder diawasi setiap kali Anda masuk.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>Sambungan aman ke server tidak dapat dibuat.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>Model AI “%1$@” selesai dimuat (%2$.0f dtk).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>Kunci API</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>Kunci API (opsional)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>Permintaan API dikirim ke %1$@ (model: %2$@) …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>Respons API diterima (%d karakter).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API: %d kode batang/kode QR dikenali dalam dokumen.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API: %d kode batang/kode QR dikenali dalam gambar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API: Jenis dokumen “%@” diberikan oleh pemanggil – analisis penamaan dilewati.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API: Tidak ada teks yang dapat dicari – OCR dimulai …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API: OCR selesai (%d karakter dikenali).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API: Model tidak menjawab – teks dan kode batang dikembalikan tanpa nama dan jenis: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API: Model tidak menjawab – teks, kode batang, dan metadata dikembalikan tanpa nama dan deskripsi: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>Tentang %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>Tentang Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>Kira-kira berapa kata?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>Akses ke “%@” tidak dapat diaktifkan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>Akses ke “%@” diberikan dan disimpan untuk penggunaan berikutnya.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>Akses ke folder “%@” diperlukan – menampilkan dialog pemilih …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>Tambah Jenis Dokumen</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>Tambah Bidang</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>Tambahkan bidang ke grup ini</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>Tambah perintah cepat</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>Ditambahkan ke setiap berkas yang diproses Quillmark, apa pun jenis dokumennya – misalnya agar semuanya dapat ditemukan di pengelola berkas. Pisahkan beberapa tag dengan koma. Tag yang sudah dimiliki berkas tetap dipertahankan; kosongkan jika tidak ingin menambahkan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>Ditambahkan ke setiap permintaan ke penyedia ini. Aplikasi mengatur sendiri model, pesan, dan streaming – semua itu tidak dapat ditimpa.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>Analisis gambar &amp; dokumen tingkat lanjut</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>Terhadap apa</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>Agregasi</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>Semua jenis dokumen dalam berkas sama dengan milik Anda – tidak ada yang perlu diimpor.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>Izinkan Akses</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>Izinkan penyedia lain sebagai cadangan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>Sudah ada di komputer ini – dipakai bersama Corvellan, Tarnwick, dan Pellbrook. Tidak perlu mengunduh.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>Tentukan juga jenis dokumen mana dari daftar ini yang cocok dengan gambar dan tulis namanya ke &quot;documentType&quot; – atau null jika tidak ada yang cocok: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>Jelaskan juga apa yang terlihat pada gambar, tiga kali: &quot;descriptionShort&quot; dalam satu kalimat (cocok sebagai teks alternatif), &quot;description&quot; dalam dua sampai tiga kalimat, &quot;descriptionLong&quot; secara rinci dalam satu paragraf.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>Simpan juga data yang diekstrak sebagai berkas terpisah (disebut berkas sidecar)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>Awasi juga setiap folder di dalam folder yang diawasi. Berkas yang sudah ada di subfolder saat Anda mengaktifkan ini tidak disentuh. Dengan folder tujuan, berkas yang sudah diproses tetap berada di subfolder yang sama di sana.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>Prompt Analisis untuk Dokumen PDF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>Jawab dalam JSON: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>Menjawab pertanyaan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>Permohonan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>Berlaku jika tidak ada kata kunci jenis dokumen lain yang cocok. Nonaktif di mana pun secara bawaan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>Yang dimohonkan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>Apakah neto, PPN, dan bruto dicantumkan, dan apakah hitungannya benar?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>Apakah ada salam pembuka dan penutup?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>Apakah nama anak dan kelasnya dicantumkan?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>Sesuai konfigurasi, tidak ada berkas [sidecar](quillmark:sidecar) yang dibuat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>Per kapan harus berakhir?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>Tanyakan rincian</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>Tanyai dokumen Anda. Jawaban beserta sumbernya, tanpa cloud.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>Tanyai dokumen Anda: basis pengetahuan dengan obrolan dan jawaban beserta sumbernya – di komputer Anda.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>Sasaran pembaca</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>Rata-rata</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>Batang</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>Keseimbangan terbaik antara kualitas dan kecepatan, untuk dokumen maupun foto</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>Kualitas teks terbaik tanpa dukungan gambar – pilihan andal untuk PDF dan pindaian</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>Tulisan blog</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>Bawaan aplikasi – selalu tersedia, tidak perlu ditambahkan:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>Kapan keberatan harus sudah diterima?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>Kapan harus sudah diperbaiki?</translation>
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
        <translation>Metadata kamera dari gambar:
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
        <translation>Batal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>Batalkan paling lambat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>Pembatalan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>Pemeriksaan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>Periksa Sekarang</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>Pemeriksaan gagal: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>Periksa pembaruan secara otomatis</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>Menunggu pemeriksaan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>Pemeriksaan: draf dipendekkan menjadi %d karakter untuk model.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>Pemeriksaan: model tidak mengembalikan JSON yang dapat dibaca.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>Anak</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>Pilih Folder…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>Pilih Folder Tujuan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>Pilih sumbu X dan setidaknya satu nilai untuk sumbu Y.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>Pilih setidaknya satu dimensi baris.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>Pilih folder yang berisi berkas model MLX (config.json, bobot, tokenizer).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>Pilih folder untuk berkas yang sudah diproses</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>Pilih folder yang akan diawasi</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>Pilih AI Anda</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>Kelas</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>Klien</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>Berbasis cloud, memerlukan kunci API</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>Bidang Umum</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>Menyusun dokumen</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>Ringkas percakapan sejauh ini (/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>Ringkas percakapan sejauh ini menjadi satu ringkasan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>Meringkas percakapan sejauh ini menjadi satu ringkasan, agar utas panjang tetap muat di jendela konteks. Pesan yang disematkan tetap seperti semula.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>Terkonfigurasi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>Konfirmasi penerimaan singkat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>Konfirmasikan penerimaan dalam dua atau tiga kalimat dan sampaikan bahwa balasan lengkap akan segera menyusul.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>Uji sambungan dibatalkan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>Uji sambungan gagal: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>Uji sambungan dimulai …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>Uji sambungan berhasil.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>Hubungi Pengembang…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>Jendela konteks (token)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>Lanjutkan dengan berkas yang masih tertunda</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>Kontrak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>Akhir kontrak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>Nomor kontrak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>Kontraktor</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>Disalin</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>Salin tabel</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>Corvellan juga dapat mengawasi pengarsipan: dokumen langsung masuk ke basis pengetahuan dan dapat ditanyai.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>Memerlukan satu permintaan model per gambar dan memakan waktu jauh lebih lama. Jika versi model terlalu berbeda dari teks yang dikenali, versi itu dibuang: lebih baik teks kasar daripada teks karangan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>Tidak dapat mengubah item saat masuk: %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>Tidak dapat tersambung ke server.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>Tidak dapat memindahkan “%1$@” ke folder tujuan: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>Tidak dapat meminta izin notifikasi: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>Jumlah data</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>Buat</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>Buat struktur</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>Pilihan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>Mata uang</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>Saat ini tidak tersedia.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>No. Pelanggan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>No. pelanggan</translation>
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
        <translation>Tanggal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>Tenggat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>Tenggat ditetapkan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>Tolak dengan sopan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>Tolak permintaan dengan sopan, beri alasan singkat, dan bila memungkinkan tawarkan alternatif.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>Bawaan — langsung tersedia, di perangkat, tanpa unduhan. Dioptimalkan untuk dokumen teks dan PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>Kerusakan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>Laporan kerusakan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>Hapus jenis dokumen</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>Hapus model “%1” yang telah diunduh dari disk?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>Hapus perintah cepat ini</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>Waktu pengiriman</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>Batalkan Semua Pilihan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>Ekstraksi detail selesai (%d bidang).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>Ekstraksi detail gagal: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>Ekstraksi detail dimulai (%@) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>Dikembangkan oleh Veltane GmbH</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>Diagnostik untuk pemecahan masalah: log debug mencatat setiap permintaan ke model bahasa, laporan kerusakan hanya sampai ke Veltane jika Anda mengizinkannya. Tidak ada yang di sini mengubah cara dokumen diproses.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>Bidang berbeda – baca ulang</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>Berbeda pada: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>Akses langsung tanpa OpenRouter, melalui antarmuka Anthropic yang kompatibel dengan OpenAI. Buat kunci di %@ – penggunaan ditagih oleh Anthropic.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>Akses langsung tanpa OpenRouter. Buat kunci di %@ – penggunaan ditagih oleh OpenAI.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>Buang perubahan saya</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>Jangan berkomitmen dulu – ajukan pertanyaan lanjutan yang tepat tentang rincian yang masih kurang.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>Penamaan Dokumen</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>Jenis Dokumen</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>Jenis Dokumen</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>Jenis Dokumen: Pengenalan, Tag &amp; Ekstraksi Detail</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>Jenis dokumen diekspor: %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>Jenis dokumen diimpor: %1$d baru, %2$d ditimpa, %3$d tidak berubah, %4$d dilewati.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>Jenis dokumen mengubah apa yang dikenali model bahasa menjadi aturan Anda: kata kunci yang mengidentifikasi suatu jenis, tag pengelola berkas yang diberikan padanya, dan bidang yang diekstrak darinya. Setiap berkas yang diletakkan atau diawasi melewati daftar ini. Daftar ini dipakai bersama Corvellan dan Tarnwick di komputer ini.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>Jenis dokumen: berkas tak terbaca %1$@ disimpan sebagai %2$@ sebelum diganti.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>Jenis dokumen: berkas tak terbaca %@ tidak dapat disalin dan tidak diganti.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>Jenis dokumen: daftar tersimpan yang tak terbaca tidak dapat disalin dan tidak diganti.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>Jenis dokumen: daftar tersimpan yang tak terbaca disimpan sebagai %@ sebelum diganti.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>Apakah disebutkan apa yang seharusnya terjadi sebagai gantinya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>Apakah disebutkan apa yang harus terjadi dengan debit otomatis?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>Apakah disebutkan kapan seseorang bisa dipersilakan masuk?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>Apakah tetap singkat, tanpa rincian medis?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>Apakah penutup menyebutkan apa yang harus dilakukan atau diingat pembaca?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>Apakah faktur memiliki nomor?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>Apakah bagian awal menyebutkan topik tulisan dalam tiga kalimat pertama?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>Apakah nadanya tetap lugas, tanpa ancaman?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>Apakah nadanya tetap lugas?</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>Jangan kirim</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>Unduh model “%1” dari Hugging Face sekarang?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>Unduh sekarang</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>Ukuran unduhan: %1. Model disimpan secara lokal dan berjalan sepenuhnya di komputer ini.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>Unduh model ini untuk menggunakannya</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>Telah diunduh</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>Model yang telah diunduh dipindahkan ke folder model bersama – aplikasi Veltane lain dapat memakainya dari sana tanpa mengunduh ulang.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>Mengunduh model lokal “%@” …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>Gagal mengunduh model lokal: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>Buat draf email balasan yang sopan berdasarkan jawaban, dalam bahasa pertanyaan. Singkat dan formal, tanpa baris subjek.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>Seret PDF atau gambar ke jendela, atau letakkan di ikon bilah tugas.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>Seret berkas atau folder ke sini</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>Letakkan dokumen – aplikasi mengurus sisanya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>Item yang diletakkan tidak dapat dibaca sebagai berkas.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>Tanggal jatuh tempo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>Jatuh tempo sejak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>Jatuh tempo hari ini</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>Setiap berkas diberi nama yang bermakna dan diberi tag di pengelola berkas – siap diarsipkan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>Edit Jenis Dokumen</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>Edit proyek</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>Edit jenis dokumen</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>Lampiran</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>Tanggal berakhir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>Galat pada %1$@: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>Evaluasi kuitansi</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>Setiap berkas di folder yang diawasi sudah atau akan segera diproses.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>Contoh – tambahkan dengan satu klik:</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>Ekspor Jenis Dokumen …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>Parameter Tambahan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>Parameter tambahan (JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>Parameter tambahan tidak dapat digunakan: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>Ekstraksi</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>Ekstraksi membaca bidang yang ditetapkan untuk jenis dokumen ini dari setiap dokumen yang cocok. Quillmark menulis hasilnya ke berkas sidecar (JSON atau CSV) di sebelah dokumen – pilih formatnya di halaman Pengarsipan. Tanpa berkas sidecar, ekstraksi tidak dijalankan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>Cadangan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>Biaya</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>Ambil model yang tersedia dari server</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>Mengambil model yang tersedia: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>Mengambil model …</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>Bidang (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>Bidang dari seratus kuitansi sebagai tabel, jumlah total, Excel: Corvellan membacanya untuk Anda.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>Bidang dari setiap faktur sebagai kolom, jumlah total, ekspor ke Excel.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>Berkas terdeteksi: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>Nama berkas bukan UTF-8 yang valid – dilewati: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>Berkas diganti nama menjadi: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>Nama berkas sudah benar: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>Berkas yang sudah ada di folder tidak disentuh.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>Pengarsipan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>Tag tidak dapat ditetapkan: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>Tag ditetapkan (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>Selesai dan Buka Pengaturan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>Unit hunian</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>Akses folder untuk “%@” ditolak atau dibatalkan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>Folder terdeteksi – %d berkas yang didukung ditemukan secara rekursif.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>Pengawasan folder nonaktif</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>Formulir (tanpa jenis dokumen)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>Formulir dibagi menjadi %1$d pita (%2$d × %3$d piksel).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>Mulai kapan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>Mulai kapan harus berlaku?</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>Templat Umum</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>Kenali Corvellan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>Minta model membaca ulang teks yang dikenali</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>Kesehatan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>Sembunyikan log</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>Kualitas tertinggi dalam daftar ini – memerlukan memori paling banyak dan paling lambat merespons</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>Petunjuk (opsional)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>Petunjuk untuk model</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>Token Hugging Face (opsional)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>Jika Quillmark mogok atau macet, laporan teknis (tumpukan panggilan dan informasi sistem – tidak pernah isi dokumen) dikirim saat aplikasi dijalankan berikutnya. Anda dapat mengubahnya kapan saja di Pengaturan › Lanjutan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>Jika lampiran disebutkan, apakah namanya dicantumkan?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>Jika aplikasi mogok atau macet, laporan diagnostik teknis (tumpukan panggilan dan informasi sistem – tidak pernah isi dokumen) dikirim ke Veltane saat aplikasi dijalankan berikutnya. Ini membantu kami memperbaiki masalah lebih cepat.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>Jika aplikasi mogok, laporan diagnostik teknis (tumpukan panggilan dan informasi sistem – tidak pernah isi dokumen) dikirim ke Veltane saat aplikasi dijalankan berikutnya. Ini membantu kami memperbaiki masalah lebih cepat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>Gambar tidak dapat dikonversi untuk dikirim – hanya teks OCR yang dikirim.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>Gambar dikirim ke model bahasa sebagai Base64 (mode multimodal).</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>Pengenalan gambar</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>Impor Jenis Dokumen</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>Impor Jenis Dokumen …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>Selain itu, berkas [sidecar](quillmark:sidecar) CSV berisi data yang diekstrak akan dibuat.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>Selain itu, berkas [sidecar](quillmark:sidecar) JSON berisi data yang diekstrak akan dibuat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>Sertakan lagi dalam konteks</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>Sertakan subfolder</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>Sisipkan Templat</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>Sisipkan templat, tulis prompt dengan struktur JSON, atau buat struktur – bidangnya lalu muncul di sini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>Instruksi untuk model, mis. “Buat daftar tugas dari poin-poin yang masih terbuka. Jawab sebagai daftar bernomor.”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>Pemeriksaan integritas gagal: PDF hasil OCR berbeda dari aslinya dalam jumlah atau ukuran halaman. Berkas asli tidak diubah.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>Pemeriksaan integritas: halaman %1$d berbeda (asli %2$d×%3$d, hasil %4$d×%5$d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>Kunci API tidak valid (HTTP 401).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>Tanggal Faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>Tanggal faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>No. faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>Nomor faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>Apakah rekening bank atau cara pembayaran dicantumkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>Apakah tanggal perbaikan dicantumkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>Apakah tanggal pengiriman atau mulai disebutkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>Apakah tenggat baru ditulis sebagai tanggal yang pasti?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>Apakah jangka waktu pembayaran disebutkan – tanggal atau jumlah hari?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>Apakah nomor referensi dicantumkan, jika ada?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>Apakah tanggal masa berlaku dicantumkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>Apakah diminta konfirmasi tertulis?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>Apakah tanggal berakhir disebutkan – atau “pada tanggal terdekat yang memungkinkan”?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>Apakah setiap lampiran disebutkan namanya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>Apakah setiap alasan merupakan fakta yang dapat diperiksa, bukan pendapat?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>Apakah setiap hari yang terlewat disebutkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>Apakah disebutkan mulai kapan harus berlaku?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>Apakah disebutkan sejak kapan kerusakan ada?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>Apakah terlihat apa yang TIDAK termasuk?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>Apakah nomor kontrak atau nomor pelanggan dicantumkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>Apakah tenggat disebutkan, dan apakah masih terpenuhi?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>Apakah keputusan diidentifikasi dengan rujukan dan tanggal?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>Apakah faktur asli disebutkan dengan nomor dan tanggal?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>Apakah jumlah yang belum dibayar dicantumkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>Apakah harga dinyatakan dengan jelas, dan terlihat apakah neto atau bruto?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>Apakah permohonan tertuang dalam satu kalimat yang jelas?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>Apakah permintaan atau pertanyaan dirumuskan dengan jelas, dalam satu kalimat?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>Apakah ruangan atau bagian unit hunian disebutkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>Apakah periode layanan disebutkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>Apakah teks dibagi dengan subjudul?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>Apakah ada judul?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>Apakah ada baris perihal?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>Penerbit</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>Model dapat diunduh lagi kapan saja.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>Model dapat diunduh lagi kapan saja. Folder model dipakai bersama aplikasi Veltane lain di komputer ini – aplikasi itu juga kehilangan model ini.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>JSON di dalam prompt</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>Tetap berjalan di baki sistem saat jendela ditutup (tanpa entri di bilah tugas)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>Jaga komputer ini tetap terjaga selama Quillmark berjalan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>Kata kunci</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>Nama basis pengetahuan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>Sumber Model Bahasa</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>Model Bahasa</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>Terakhir diperiksa %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>Hari terakhir untuk membatalkan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>Jalankan Quillmark saat masuk</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>Kosongkan untuk mendeteksi otomatis: ditanyakan ke penyedia jika memungkinkan, jika tidak dari tabel model yang dikenal, jika tidak 8192.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>Surat</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>Lisensi: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>Garis</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>Sebutkan setiap tenggat, masa pemberitahuan, dan tanggal jatuh tempo yang disebutkan, masing-masing dengan dokumen asalnya, diurutkan menurut tanggal.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>Daftar grup</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>Daftar teks</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>Memuat model AI “%@” ke memori (penggunaan pertama setelah dijalankan) – ini bisa memakan waktu hingga satu menit …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>Memuat model AI – penggunaan pertama setelah dijalankan …</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>Folder Lokal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>Model Lokal (di perangkat)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>Model lokal “%@” siap.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>Prompt model lokal: %d token teks (token gambar tidak dihitung di sini).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>Prompt model lokal: %d token.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>Respons model lokal: %1$d token (dihentikan oleh: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>Model lokal: hingga %1$d token untuk jawaban (%2$d dipakai oleh prompt).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>Model lokal: video %1$.1f dtk, %2$d bingkai dalam %3$d klip.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>Pokok persoalan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>Obat-obatan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>Jarak tempuh</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>ID model atau kata pencarian</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>Nama Model</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>Sumber Model</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>Unduhan model dibatalkan. Bagian yang sudah terunduh dipakai lagi pada percobaan berikutnya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>Nama model dan opsi lainnya dapat dikonfigurasi di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>Model membaca ulang teks: %1$@ (%2$.0f %% dari teks yang dikenali dipertahankan).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>Model tidak dapat diambil: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>Lebih banyak AI lokal</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>Opsi lainnya (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>Model MLX yang paling banyak diunduh di Hugging Face</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>Pindah ke Bawah</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>Pindahkan Berkas yang Diproses ke Sini</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>Pindah ke Atas</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>Pindahkan atau hapus</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>Pindahkan berkas yang diproses ke: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>Pindahkan ke Grup</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>“%1$@” dipindahkan ke “%2$@”.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>Harus berupa objek JSON, mis. {&quot;top_p&quot;: 0.9}.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>Proyek Pertama Saya</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>Menamai, memberi tag, dan mengarsipkan dokumen dengan model bahasa</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>Memerlukan sakelar di atas – tanpa gambar, model tidak punya pembanding.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>Tidak ada data teks maupun gambar – berkas tidak diubah. Tips: aktifkan mode multimodal di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>Belum pernah diperiksa</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>Tidak pernah dikenali: tanpa kata kunci</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>Obrolan Baru</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>Jenis Dokumen Baru</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>Kumpulan Bidang Baru</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>Basis pengetahuan baru</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>Proyek baru</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>Tenggat baru</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>Janji Temu Berikutnya</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>Jatuh Tempo Berikutnya</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>Kunci API %@ belum diatur. Harap periksa Pengaturan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>Tanpa Ekstraksi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>Kunci API OpenRouter belum diatur. Harap periksa Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>Tanpa warna (standar)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>Tanggal dokumen tidak dikenali – nama berkas dibuat tanpa tanggal.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>Tidak ada kutipan yang cukup cocok dengan pertanyaan – dokumen mungkin tidak membahasnya. Jika kecocokan disaring terlalu ketat, turunkan kemiripan minimum di Pengaturan → Pencarian.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>Tidak ada berkas yang ada untuk diproses</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>Belum ada kolom yang dibaca – klik “Baca Kolom” terlebih dahulu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>Belum ada folder yang dipilih</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>Belum ada folder model lokal yang dipilih. Harap pilih satu di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>Tidak cocok</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>Tidak ada kolom yang cocok.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>Tidak ada model dalam daftar ini yang memiliki semua sifat yang dipilih. Hapus satu filter – atau cari model dari Hugging Face di bawah “Kustom”.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>Belum ada perintah cepat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>Tidak ada dokumen yang terbaca untuk usulan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>Tidak ditemukan teks yang dapat dibaca dalam dokumen.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>Tidak ditemukan teks yang dapat dicari – OCR dimulai …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>Tidak ada penyimpanan rahasia yang tersedia: token hanya disimpan untuk sesi ini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>Tidak ada berkas yang didukung dalam pilihan. Quillmark membaca PDF, gambar, teks biasa dan Markdown, Word (docx), teks OpenDocument (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, email (eml), serta berkas Pages, Numbers, dan Keynote.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>Tanpa teks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>Tidak ada teks yang dapat diekstrak.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>Tidak ada teks yang dikenali dalam gambar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>Tidak ada lagi placeholder yang belum diisi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>Tidak ditemukan – dilewati: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>Tidak dalam konteks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>Belum dibaca</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>Tidak tersimpan: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>Tidak didukung di komputer ini.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>Bukan JSON yang valid.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>Surat izin untuk sekolah</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>Quillmark tidak mengunduh atau memasang apa pun: dapatkan versi baru dari halamannya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>Tidak ada yang dipasang tanpa persetujuan Anda. Quillmark hanya memberi tahu tentang versi baru; Anda sendiri yang mengunduhnya dari halamannya.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>Masa pemberitahuan</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>Pemahaman gambar jauh lebih baik daripada model 7B – memerlukan lebih banyak memori dan waktu</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>Notifikasi tidak dapat ditampilkan: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>Angka</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>OCR selesai (%d karakter dikenali).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>OCR selesai – PDF yang dapat dicari disimpan (%d karakter dikenali).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>OCR halaman %1$d/%2$d: %3$d blok teks dikenali.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>OCR dimulai untuk gambar: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>Teks hasil OCR pada gambar:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Objection</source>
        <translation>Keberatan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>Instansi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>Cadangan lama di folder Backups masih menyimpan data ini tanpa enkripsi. Hapus cadangan itu jika data hanya boleh ada di brankas.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>Versi lebih lama – baca ulang</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama atau LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>Pada hari apa saja?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>Opsi di perangkat berjalan sepenuhnya di komputer ini — tidak ada yang keluar dari komputer Anda.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>Aktifkan hanya jika model yang dikonfigurasi bersifat multimodal (mis. llava, gpt-4o, llama-3.2-vision). Jika tidak, hanya teks hasil OCR yang dikirim.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>Hanya diperlukan untuk model yang mensyaratkan akun Hugging Face. Token tetap di komputer ini dan hanya dikirim ke %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>Buka Halaman Unduhan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>Buka Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>Jumlah belum dibayar</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>Opsional. Tag ini diterapkan ke berkas, di tempat pengelola berkas menampilkannya, begitu jenis ini dikenali.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>No. Pesanan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>Jika tidak, berlanjut hingga %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>Timpa</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>Timpa dengan versi Anda, atau buang perubahan Anda? Versi lain sudah ada di daftar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>Gambar sendiri…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>PDF sudah berisi teks yang dapat dicari (%d karakter).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>PDF tidak berisi teks yang dapat dikenali – berkas tidak diubah.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — atau letakkan di ikon bilah tugas</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>Jeda Pengawasan Folder</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>Pengingat pembayaran</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>Syarat pembayaran</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>Sematkan ke konteks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>Disematkan – selalu dalam konteks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>Proses</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>Proses %lld berkas yang ada?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>Proses Berkas yang Ada…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>Berkas yang diproses tetap di folder yang diawasi</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>Memproses berkas …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>Pemrosesan dihentikan oleh pengguna – %d berkas masih tertunda. “Lanjutkan” meneruskannya.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>Pemrosesan dihentikan oleh pengguna.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>Nama proyek</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Propose a meeting</source>
        <translation>Usulkan pertemuan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>Penyedia jasa</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>Penyedia (saja)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>Kuartal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>Tanya &amp; jawab</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>Perintah Cepat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>Perintah cepat (semua basis pengetahuan)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>Perintah cepat basis pengetahuan ini</translation>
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
        <translation>Quillmark %1$@ tersedia – Anda memiliki %2$@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>Bantuan Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>Quillmark berhenti dua kali berturut-turut saat mengerjakan %@ – berkas disisihkan dan tidak dimasukkan ke antrean lagi. Untuk mencoba lagi, ubah berkas itu atau serahkan lagi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>Quillmark sudah versi terbaru.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>Quillmark menamai dokumen Anda dengan AI: mengenali jenis dokumen, menyarankan nama berkas yang bermakna, menerapkan tag, dan dapat menulis data yang diekstrak di sebelah berkas. Gratis, dan dapat berjalan sepenuhnya di komputer Anda.</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>Quillmark menamai berkas Anda. Corvellan memahaminya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>Quillmark menamai, memberi tag, dan mengarsipkan dokumen Anda – gratis, tanpa batas. Tiga hal diserahkannya kepada saudaranya yang lebih besar:</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>Quillmark memerlukan model bahasa untuk menamai berkas Anda – model lokal yang disarankan berjalan di komputer ini setelah satu kali unduh. Anda dapat mengganti model nanti di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>Quillmark dimulai. Berkas log: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>Quillmark tetap gratis. Corvellan adalah saudaranya yang lebih besar bagi yang ingin bertanya, mengevaluasi, dan menghubungkan dokumennya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>Keluar dari Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>Keluar dengan model lokal yang dimuat – pembongkaran model dilewati.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>Penawaran harga</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>Kolom yang jarang dipakai (%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>Pembacaan ulang dengan model gagal: %@ – teks yang dikenali dipakai.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>Baca formulir terlampir sebagai tabel – bila perlu dengan jenis dokumen</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>Bacalah gambar ini.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>Membaca formulir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>Membaca formulir atau foto terlampir sebagai tabel alih-alih menjawab pertanyaan. “/extract Faktur” membacanya menurut jenis dokumen dengan nama itu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>Membaca formulir tulisan tangan, tetapi sering salah membaca angka. Model visi yang lebih besar jauh lebih baik di sini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>Siap – berjalan sepenuhnya di komputer ini, tidak perlu mengunduh.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>Kuitansi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>Menerima respons kosong atau tak terduga dari model bahasa.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>Kata Kunci Pengenalan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>Teks yang dikenali:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>Disarankan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>Mencatat setiap permintaan ke dan respons dari model bahasa apa adanya di debug.log. Dapat berisi isi dokumen – aktifkan hanya untuk pemecahan masalah.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>Rujukan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>Hapus model yang telah diunduh dari disk</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>Hapus bidang</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>Model yang telah diunduh “%@” dihapus.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>Penggantian nama gagal (%@) – meminta akses folder …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>Perbaikan paling lambat</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>Ganti prompt ekstraksi saat ini dengan templat ini?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>Draf balasan dibuka di program email Anda – periksa dan kirim dari sana.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>Balas dengan setuju (formal)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>Balas dengan setuju (informal)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>Balas secara positif dan setujui permintaannya. Sapaan formal, ramah, dan lengkap.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>Balas secara positif dan setujui permintaannya. Sapaan informal dan personal, ramah, dan lengkap.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>Setel ulang</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>Setel ulang prompt ke teks bawaan?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>Kembalikan ke Bawaan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>Respons dengan gambar salah format – mencoba lagi hanya dengan teks OCR.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>Lanjutkan (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>Lanjutkan Pengawasan Folder</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>Melanjutkan – tersisa %d berkas.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>Pertanyaan pencarian yang ditulis ulang</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>Model yang sama, jenis dokumen yang sama, tak ada yang perlu disiapkan dua kali.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>Menyimpan berkas pendamping kecil di sebelah setiap dokumen yang diproses lewat seret &amp; letakkan – nama sama, ekstensi berbeda (mis. “Faktur.pdf” → “Faktur.json”). Isinya semua yang diekstrak AI: jenis dokumen, tag, kode batang, bidang ekstraksi, dan teks yang dikenali. Dokumennya sendiri tidak disentuh, dan berkas yang sudah ada tidak pernah ditimpa.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>Cari kolom</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>Cari …</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>Lihat Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>Pilih Model</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>Pilih bagian teks terlebih dahulu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>Pilih model ini</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>Kirim laporan kerusakan ke Veltane</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>Kirim laporan kerusakan ke Veltane?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>Kirim gambar sebagai Base64 langsung ke model bahasa</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>Pengirim</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>Dikirim bersama setiap permintaan:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>Seri</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>Layani aplikasi lain</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>URL Server</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>Galat server (HTTP %1$d): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>Pengaturan tidak dapat disimpan: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>Asisten Penyiapan…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>Jenis dokumen bersama: %1$d jenis ditemukan, %2$d jenis milik aplikasi ini ditambahkan.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>Jenis dokumen bersama: berkas dibuat dengan %d jenis dari aplikasi ini.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>Jenis dokumen bersama: berkas %@ tidak dapat ditulis; jenis milik aplikasi ini akan digabungkan saat dijalankan berikutnya.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>Jenis dokumen bersama: wadah grup tidak tersedia – aplikasi ini mempertahankan jenisnya sendiri.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>Tampilkan Log Debug</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>Tampilkan Berkas Log</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>Tampilkan ikon di baki sistem</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>Tampilkan log</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>Tampilkan notifikasi setelah selesai</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>Menampilkan notifikasi desktop setelah semua berkas yang diletakkan selesai diproses.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>Berkas sidecar tidak dapat disimpan: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>Berkas sidecar disimpan: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>Sejak kapan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>Sejak kapan keadaannya begitu?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>Pencegahan tidur tidak tersedia: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>Pencegahan tidur nonaktif – komputer ini dapat tertidur lagi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>Pencegahan tidur aktif – komputer ini tetap terjaga selama Quillmark berjalan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>Terkecil dan tercepat – bagus untuk dokumen pendek yang terstruktur rapi</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>Spesialisasi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>Batang bertumpuk</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>Mulai Menggunakan Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>Masih ada di teks: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>Hentikan pemrosesan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>Dihentikan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>Dihentikan oleh pengguna: %@ – berkas tetap dalam antrean.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>Usulkan panggilan singkat atau pertemuan untuk membahas hal ini, tawarkan dua pilihan waktu.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>Ringkas dokumen yang relevan dalam lima poin. Sebutkan sumber untuk setiap poin.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>Ringkasan percakapan sebelumnya – menggantikan giliran yang lebih lama di prompt</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>Model sistem (di perangkat)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>Prompt model sistem (di perangkat): %d token.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>Tag untuk setiap berkas yang diproses</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>Keluarkan dari konteks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>Jangka waktu</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>Tanggal pengakhiran</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>Uji sambungan model AI</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>Menguji …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>Teks diekstrak dari %1$@ (%2$d karakter).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>Berkas teks dibaca (%d karakter).</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>Pengenalan teks tidak dapat dimulai: data bahasa untuk bahasa dokumen tidak ada atau rusak.</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>Pengenalan teks gagal.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>Pengenalan teks tidak menemukan apa pun – model membaca gambar itu sendiri (belum diperiksa).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>Teks dipotong menjadi %d karakter untuk permintaan ke model bahasa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>Kunci API hanya diperlukan jika “Require API key” diaktifkan di pengaturan server LM Studio.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>Kunci API dikirim tanpa enkripsi (http://) ke %@. Gunakan https:// untuk server di komputer lain.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>Respons model bahasa tidak dapat dibaca sebagai JSON: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>Konteks PDF tidak dapat dibuat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>PDF tidak dapat dibuka.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>Berkas PDF kosong.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>PDF rusak dan tidak dapat dibuka.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>PDF dilindungi kata sandi dan tidak dapat dibuka.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>URL tidak valid.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>Prompt analisis memberi tahu model bahasa cara membaca dokumen yang diletakkan: tanggal, jenis dokumen, dan detail apa yang diturunkan untuk nama berkas. Ubah hanya jika penamaan tidak cocok dengan dokumen Anda. Placeholder {{DOKUMENTTEXT}} diganti dengan teks dokumen yang dikenali dan harus tetap ada; hasilnya harus tetap JSON dengan bidang &quot;date&quot;, &quot;type&quot;, dan &quot;details&quot;.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>Jawaban dihentikan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>Gambar yang dilampirkan tidak dapat dibaca.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>Pengenalan teks bawaan cepat dan hasilnya dapat diulang, tetapi merobek tabel dan mengacaukan urutan baca. Model menerima gambar DAN teks yang dikenali, lalu hanya memperbaiki yang jelas salah – tabel menjadi Markdown.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>URL server yang dikonfigurasi tidak valid. Harap periksa Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>Berkas pengaturan yang rusak disimpan sebagai %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>Layanan notifikasi desktop tidak tersedia.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>Penyimpanan dokumen diindeks dengan model embedding yang berbeda. Silakan indeks ulang di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>Teks dokumen di atas disusun MENURUT POSISI: satu baris formulir per baris, sel dipisahkan oleh &quot; | &quot;, dan di belakang setiap sel ada posisi horizontalnya pada lembar dalam persen. Sel dengan posisi serupa termasuk kolom yang sama, bahkan lintas baris. Susunan ini berasal dari koordinat yang diukur, bukan dari tafsiran — percayai susunan ini untuk menentukan apa yang saling berkaitan. Sel yang tidak ada pada suatu baris berarti tidak terbaca: bidang itu bernilai null, dan jangan menggeser sel lainnya untuk mengisi celah.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>Jenis dokumen, detail utama, dan kode batang apa pun dikenali secara otomatis.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>Dokumen diganti nama sesuai aturan Anda, dan tag diterapkan jika dikonfigurasi.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>Unduhan tidak dapat disimpan: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>Unduhan “%@” dari hub model gagal atau tiba dalam keadaan rusak. Harap coba lagi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>Model yang telah diunduh “%@” tidak dapat dihapus sepenuhnya.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>Model embedding tidak mengembalikan vektor untuk teks tersebut, sehingga dokumen tidak dapat dicari.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>Parameter tambahan di Pengaturan tidak dapat digunakan: %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>Berkas tidak berisi jenis dokumen.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>Berkas tidak berisi trek audio yang dapat dibaca.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>Berkas tidak dapat dibaca sebagai ekspor jenis dokumen.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>File tidak dapat dibaca: proses pembacanya tidak dapat dimulai. File dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>File tidak dapat dibaca: proses pembacanya tidak selesai dalam %d detik. File dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>File tidak dapat dibaca: proses pembacanya berhenti secara tak terduga (kode keluar %d). File dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>File tidak dapat dibaca: proses pembacanya memberikan jawaban yang tidak dapat dipahami. File dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>File tidak dapat dibaca: proses pembacanya berhenti (%@). File dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>File tidak dapat dibaca: proses pembacanya memakai memori lebih dari yang diizinkan. File dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>Berkas tidak memiliki trek video.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>Berkas berubah saat sedang dibaca – berkas yang lebih baru dipertahankan.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Folder %1 tidak dapat dibuat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>Folder %@ tidak dapat dibuat.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>Gambar tidak dapat dimuat.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>Model bahasa yang digunakan – ubah di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>Model bahasa yang membaca: ia menamai dokumen Anda, mengenali jenisnya, dan mengekstrak bidang. Itulah bagian yang berpikir – pilih di sini.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>Model lokal tidak selesai dalam %d dtk. Jawaban dibatalkan; periksa tekanan memori di komputer ini (pemantau sistem) dan ukuran model.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>Model lokal tidak menghasilkan token dalam %d dtk. Jawaban dibatalkan; periksa tekanan memori di komputer ini (pemantau sistem) dan ukuran model.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>Runtime model lokal tidak tersedia di versi ini. Harap pilih penyedia lain di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>Model lokal “%@” tidak dapat dimuat atau dijalankan: berkasnya tidak lengkap, rusak, atau berjenis yang tidak didukung runtime lokal.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>Model lokal “%@” belum diunduh. Harap unduh di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>Draf email tidak dapat dibuat: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>Model menambahkan angka yang tidak ada di teks yang dikenali: %@ – periksa angka itu.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>Model tidak menjawab poin ini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>Model tidak menjawab dengan daftar bidang yang dapat dipakai.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>Model tidak menerima gambar.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>Hub model tidak memiliki model “%@”.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>Hub model menolak akses ke “%@”: model ini privat atau dibatasi. Terima ketentuannya di hub dan masukkan token akses Anda di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>Model disimpan secara lokal dan berjalan sepenuhnya di komputer ini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>Model tidak mengembalikan apa pun.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>Model mengembalikan nilai yang tak terbaca di bidang angka – nilai itu diatur ke null.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>Jawaban model tidak memuat tanggal, jenis, maupun detail – nama berkas tetap.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>Jawaban model tidak memiliki &quot;filename&quot;.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>Jawaban model bukan JSON yang valid.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>Hasil baca ulang model terlalu berbeda dari teks yang dikenali (%.0f %% dipertahankan) – teks yang dikenali tetap dipakai.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>Sambungan jaringan terputus.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>Model di perangkat masih diunduh. Harap coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>Jalur program tidak dapat ditulis ke entri mulai otomatis.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>Prompt tidak berisi struktur JSON yang dapat dibaca, sehingga bidang hanya dapat diedit di teks.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>Kueri bersarang terlalu dalam.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>Balasan terlalu panjang untuk diserahkan ke program email.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>Waktu permintaan habis.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>Sama dengan “/extract”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>Sama dengan “/extract” – nama kedua ada karena REST API menyebutnya begitu.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>Model AI yang dipilih tidak dapat memproses foto. Pilih model lokal dengan pengenalan gambar atau model cloud di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>Model AI yang dipilih tidak dapat menulis dokumen.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>Model lokal yang dipilih hanya untuk teks dan tidak dapat memakai gambar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>Model yang dipilih (%@) tidak dapat melihat gambar – hanya teks yang dikenali yang dipakai.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>Model yang dipilih (%@) tidak dapat melihat gambar. Gambar tidak dianalisis – pilih model dengan dukungan gambar di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>Server mengalihkan ke alamat yang tidak dapat dipakai.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>Server terlalu sering mengalihkan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>Server tidak melaporkan model apa pun.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>Jawaban server terlalu besar.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>Model terkecil di sini yang dapat membaca gambar – cepat, dan cukup baik untuk pindaian yang bersih</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>Model sistem (di perangkat) saat ini tidak tersedia.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>Model sistem (di perangkat) belum diaktifkan. Harap aktifkan di pengaturan sistem.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>Model sistem (di perangkat) tidak didukung di komputer ini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>Model sistem (di perangkat) masih bersiap. Harap coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>Model sistem (di perangkat) hanya untuk teks – gambar diabaikan, teks OCR tetap dipakai.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>Model sistem di versi ini hanya dapat memproses dokumen teks dan PDF – bukan foto atau gambar. Jika Anda ingin menganalisis gambar, [klik di sini](quillmark://vision-models) untuk mengunduh model yang sesuai.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>Folder tujuan tidak lagi dapat diakses – berkas yang diproses tetap di folder yang diawasi.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>Berkas teks kosong – berkas tidak diubah.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>Pemeriksaan pembaruan gagal.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>Umpan pembaruan menjawab dengan status HTTP %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>Umpan pembaruan tidak dapat dimuat: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>Umpan pembaruan lebih besar dari %d MiB.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>Umpan pembaruan bukan appcast (umpan RSS rilis).</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">Umpan pembaruan bukan XML yang valid (baris %1$d: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>Umpan pembaruan bukan XML yang valid (baris %d).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>Umpan pembaruan tidak mencantumkan rilis yang memiliki versi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>Umpan pembaruan harus berupa alamat https, bukan “%@”.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>Umpan pembaruan dialihkan keluar dari https.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>Video tidak dapat dibaca – tidak ada bingkai yang dapat diekstrak.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>Folder yang diawasi tidak lagi dapat diakses. Harap pilih lagi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>Jenis dokumen ini sudah ada dengan pengaturan berbeda. Melewati akan mempertahankan milik Anda; semua yang lain sudah diambil tanpa pemberitahuan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>Bidang ini diatur oleh aplikasi dan tidak dapat ditimpa di sini: %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>Build ini tidak memiliki umpan pembaruan, sehingga tidak dapat mencari pembaruan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>Perintah ini membaca gambar terlampir. Lampirkan dulu foto atau pindaian – lalu “/extract” membacanya sebagai tabel.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>Desktop ini tidak memiliki baki sistem, sehingga Quillmark tidak dapat tetap berjalan di sana. Menutup jendela akan mengakhiri aplikasi kecuali ada folder yang diawasi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>Jenis dokumen ini telah diubah di aplikasi lain sementara itu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>Unduhan ini tidak memiliki “processor_config.json” – tanpanya model dimuat hanya untuk teks dan gambar diabaikan. Hapus lalu unduh lagi, atau pilih model lain.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>Berkas ini bukan ekspor jenis dokumen Corvellan.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>Berkas ini memakai format jenis dokumen %d, yang tidak dapat dibaca versi ini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>Dokumen iWork ini tidak berisi pratinjau – harap ekspor sebagai PDF lalu tambahkan PDF itu.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>Ini adalah formulir yang sudah diisi. Kembalikan isinya sebagai JSON dan tidak ada yang lain.

Bentuk kunci dari label formulir itu SENDIRI: huruf kecil, tanpa spasi, tanpa tanda diakritik. Bidang yang muncul sekali (nama, tanggal, nomor lembar) ditaruh di tingkat teratas. Tabel yang barisnya berulang dimasukkan ke array bernama &quot;rows&quot;, satu objek per baris, dengan kunci yang sama di setiap baris.

Setiap bidang memuat TEPAT SATU informasi. Jika dua hal berdampingan di lembar – angka dan waktu, nama dan kode – beri masing-masing kuncinya sendiri alih-alih menaruh keduanya dalam satu. Bidang yang nilainya terbaca seperti dua jawaban adalah kesalahan.

Jika tabel menghitung jumlah, gunakan tepat nama &quot;total&quot; (jumlah keseluruhan baris itu), &quot;ok&quot;, dan &quot;nok&quot; SEBAGAI PENGGANTI istilah formulir untuk ketiga kolom itu, agar jumlahnya dapat diperiksa. Jangan pernah menulis kolom seperti itu dua kali dengan dua nama.

Baca setiap nilai. Jangan menghitung apa pun. Nilai yang tidak dapat kamu baca dengan yakin adalah null – jangan pernah menebak dan jangan pernah angka hasil hitungan.

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>Ini bukan berkas biasa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>Daftar ini membaca struktur JSON di dalam prompt. Mengganti nama, mengubah tipe, menambah, memindah, atau menghapus bidang hanya menulis ulang struktur itu – catatan di sekitarnya tetap seperti semula. Setiap nama menjadi kunci dalam hasil dan kolom dalam daftar berkas; petunjuk ditulis sebagai placeholder bidang teks dan diikuti oleh model.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>Penyimpanan dokumen proyek ini kosong. Tambahkan dokumen ke proyek terlebih dahulu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>Prompt ini dijalankan sebagai langkah kedua begitu dokumen jenis ini dikenali; hasilnya ditulis ke berkas sidecar (JSON atau CSV) di sebelah dokumen – hanya jika berkas sidecar diaktifkan di pengaturan Pengarsipan. Tentukan bidang yang diinginkan langsung sebagai struktur JSON di dalam prompt. Placeholder %@ diganti dengan teks dokumen; kode QR/kode batang yang dikenali ditambahkan secara otomatis. Kosongkan untuk menonaktifkan ekstraksi untuk jenis dokumen ini.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>Brankas ini terkunci.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>Token terpakai: %1$d prompt, %2$d jawaban.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>Terlalu kecil untuk “Menyusun dokumen” – tidak mampu menjaga keutuhan sebuah kontrak. Baik untuk yang lainnya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>Tingkat teratas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>Topik tulisan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>Terjemahkan tanpa mencari di basis pengetahuan – bila perlu “/translate Inggris”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>Menerjemahkan tanpa mencari di basis pengetahuan. “/translate” saja mengambil jawaban terakhir, “/translate Inggris” menetapkan bahasa sasaran, “/translate Inggris &lt;teks&gt;” menerjemahkan teks itu. Bila ada dokumen terlampir, dokumen itulah yang diterjemahkan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>Perawatan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>Dicoba pada formulir tulisan tangan: setiap baris terbaca dengan benar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>Tipe</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>Jenis berkas tidak dikenal: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>Lepas sematan dari konteks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>Jenis berkas tidak didukung (%@) – hanya PDF, gambar, dan berkas teks yang diproses.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>Pembaruan tersedia: Quillmark %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>Pemeriksaan pembaruan gagal: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>Gunakan server lokal yang sudah Anda jalankan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>Gunakan sebagai cadangan untuk dokumen yang tidak dikenali</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>Gunakan nama sebagai kata kunci</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>Akses folder tersimpan dipakai untuk “%@”.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>PPN</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>NPWP</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>Berlaku Hingga</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>Berlaku hingga</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>Kendaraan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>Versi %1$@ (%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>Versi %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>Versi %@ adalah versi terbaru.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>Lihat di Hugging Face</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>Garansi hingga</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>Awasi Folder Ini</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>Awasi folder</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>Folder yang diawasi: %d berkas yang ada diantrekan atas permintaan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>Folder yang diawasi: %d berkas baru diantrekan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>Folder yang diawasi: %d berkas yang belum selesai diantrekan lagi.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>Folder yang diawasi: akses ke “%@” tidak dapat disimpan: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>Folder yang diawasi: folder tersimpan tidak lagi dapat diakses.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>Mengawasi “%@”</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>Mengawasi “%@” – klik untuk membuka folder di pengelola berkas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>Mengawasi folder “%@” – berkas baru diproses secara otomatis.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>Mengawasi “%@”</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>Selamat Datang di Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>Yang ditambahkan Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>Yang tidak dilakukan Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>Berapa jumlah yang ditagih?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>Berapa jumlah yang belum dibayar?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>Apa yang Anda mohonkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>Anda keberatan terhadap apa?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>Apa yang Anda tawarkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>Tanggal berapa?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>Apa yang terjadi pada berkas yang diproses: semua yang Anda letakkan di jendela atau taruh di folder yang diawasi diganti nama dan diberi tag. Di sini Anda mengatur apa lagi yang terjadi – berkas pendamping berisi data yang diekstrak, notifikasi, folder yang diawasi itu sendiri, dan apakah aplikasi tetap tersedia di baki sistem dan setelah masuk.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>Tanggal faktur berapa?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>Apa yang dibatalkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>Apa yang rusak?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>Tentang apa?</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>Apa ini?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>Apa yang salah?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>Berapa harganya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>Tulisan ini harus membahas apa?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>Apa alasannya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>Bila berlaku, perintah ini mengalahkan perintah cepat dengan nama yang sama.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>Apakah model dapat melihat halaman, bukan hanya membacanya. Pengenalan teks menyalin huruf dari pindaian – hasilnya bagus pada halaman cetak, tetapi hanya menghasilkan teks. Pengenalan gambar berarti model melihat halamannya sendiri: tata letak, tabel, stempel, tanda tangan, foto tanpa teks sama sekali. Tanpanya, foto sampai ke model hanya sebagai teks yang dikenali, dan semua yang bukan huruf hilang.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>Apakah model dapat menulis dokumen utuh untuk Anda – surat, kontrak, tulisan blog – dari apa yang diketahui proyek. Anda memilih templat, menjawab beberapa pertanyaan, dan draf ditulis dari dokumen Anda sendiri. Tidak semua model mampu: model kecil kehilangan alur dan mengembalikan setengah surat saat diminta mengubah satu bagian yang ditandai. Dinilai dari apa yang sudah dibuktikan model di sini, bukan dari ukurannya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>Apakah model membaca formulir yang sudah diisi secara terstruktur: kotak mana memuat isian mana, cetak atau tulisan tangan, sehingga nilainya datang sebagai bidang, bukan sebagai blok teks. Itu tugas yang lebih sulit daripada melihat gambar – model bisa mampu yang satu dan tetap salah pada yang lain, karena di sini setiap angka berarti.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>Faktur mana yang belum dibayar?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>Instansi atau perusahaan mana?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>Untuk siapa Anda menulis?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>Siapa yang diingatkan?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>Untuk siapa fakturnya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>Untuk siapa suratnya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>Siapa pihak lainnya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>Untuk siapa penawarannya?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>Siapa yang tidak hadir?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>Jumlah kata</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>Pekerjaan / Perihal</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>Bisa untuk “Menyusun dokumen”, tetapi lebih sering menghasilkan hasil gagal.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>Tulis log debug (semua permintaan dan respons model bahasa)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>Sumbu X</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>Sumbu Y</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>Tahun</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>Ya/Tidak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>Kamu juga menerima gambar aslinya. Deretan angka di gambar kurang andal daripada teks di atas – ambil angka dan pengenal dari teks, dan pakai gambar hanya untuk menilai apa yang dibiarkan terbuka oleh teks.

Jangan pernah menghitung suatu nilai. Baca setiap angka. Apa pun yang tidak dapat kamu baca dengan yakin adalah null – jangan pernah nilai hasil hitungan.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>Anda dapat mengubahnya kapan saja di Pengaturan › Lanjutan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>Kamu menerima %1$d gambar. Gambar PERTAMA menampilkan seluruh formulir dan memberimu tata letaknya. %2$d gambar berikutnya adalah potongan horizontal dari formulir yang sama, dari atas ke bawah dan sedikit bertumpang tindih — potongan itu menampilkan isi yang sama dengan tajam. Baca setiap nilai dari potongan dan pakai gambaran umum hanya untuk melihat baris dan kolom mana yang memuatnya. Laporkan setiap baris SATU kali, bahkan jika dua potongan bertumpang tindih.</translation>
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
        <translation>Kamu menyusun kembali teks yang dibaca dari gambar oleh OCR. Kamu menerima gambar dan teks yang dikenali.

Lakukan empat hal ini:
1. Gabungkan kata yang terpotong di pergantian baris (&quot;Fach-&quot; + &quot;semester&quot; menjadi &quot;Fachsemester&quot;).
2. Susun teks dalam urutan baca: judul dan nilai yang menjadi miliknya tetap bersama.
3. Ubah tabel menjadi tabel Markdown – satu baris per rekaman, judul kolom di baris pertama.
4. Perbaiki hanya apa yang jelas terlihat berbeda di gambar.

Pertahankan setiap angka, nama, tanggal, dan jumlah persis seperti adanya. Jangan mengarang, jangan menambah, jangan menghilangkan apa pun. Jawab hanya dengan teksnya – tanpa penjelasan, tanpa pengantar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>Kamu membaca teks dari sebuah gambar. Kembalikan persis teks yang ada di gambar – tabel sebagai Markdown, dalam urutan baca. Jangan mengarang; jika suatu bagian tidak terbaca, tulis [tidak terbaca]. Jawab hanya dengan teksnya.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>dibatalkan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>kesalahan aritmetika</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>otomatis</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>kesalahan bus</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>periksa</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>hari</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>hari</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>tenggat</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>perangkat tidak memenuhi syarat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>mis. 1.200 € neto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>mis. 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>mis. Faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>mis. pusat kebugaran, listrik, asuransi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>mis. tagihan pemanas 2025, permohonan yang ditolak</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>mis. pemanas di kamar tidur tetap dingin</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>mis. sakit, acara keluarga</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>mis. cicilan, tarif potongan, perpanjangan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>mis. keberatan atas tagihan listrik</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>mis. pemilik usaha kecil tanpa bagian TI</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>mis. hari ini</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>mis. pembaruan situs web, 3 lokakarya</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>token akhir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>semua tentang satu kendaraan – faktur bengkel, laporan inspeksi, registrasi, asuransi, jual beli, bahan bakar, dan parkir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>nomor berkas atau faktur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>untuk setiap berkas</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>formulir: pas-pasan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>bagus untuk formulir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>catatan kesehatan satu orang – surat dokter, hasil pemeriksaan, laporan laboratorium, resep, faktur dokter, rumah sakit, dan apotek</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>instruksi ilegal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>14 hari lagi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>dimatikan paksa</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>biarkan kosong untuk “pada tanggal terdekat yang memungkinkan”</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>dimuat sebagai %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>bulan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>bulan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>nama</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>tanpa tanggal</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>bukan untuk menulis</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>tidak disebutkan</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>hanya jika diaktifkan di LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>hanya dengan gambar terlampir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>hanya dengan gambar terlampir – tanpa gambar, lampiran yang dikirim tanpa pertanyaan melakukan hal yang sama</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>atau rentang beberapa hari</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>kuitansi dan faktur sebuah usaha atau rumah tangga – pembelian, jasa, langganan, biaya</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>perulangan berulang</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>balas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>kesalahan segmentasi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>sinyal %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>ringkasan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>dihentikan</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>batas token</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>minggu</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>minggu</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>menulis: pas-pasan</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>xdg-email tidak ditemukan. Pasang xdg-utils.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>xdg-email tidak dapat dijalankan: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>xdg-email berakhir dengan status %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>xdg-email dihentikan oleh sinyal %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>“%1$@” tidak dapat dimuat dengan dukungan gambar: %2$@ – dicoba untuk teks saja.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>“%1$@” dimuat TANPA dukungan gambar, padahal tercantum sebagai model visi: %2$@ – teks dipakai sendiri. Model visi lain di Pengaturan akan mengatasinya.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>“%@” tidak dapat dimuat dengan dukungan gambar – dicoba untuk teks saja.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>“%@” tidak menerima gambar: pemroses masukannya membuang gambar itu, sehingga hanya teks yang dipakai. Harap pilih model lain dengan dukungan gambar (visi) di Pengaturan.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>“%@” tidak muncul di teks</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>“%@” ditemukan di teks</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ Sambungan berhasil. Respons: %@</translation>
    </message>
</context>
</TS>
