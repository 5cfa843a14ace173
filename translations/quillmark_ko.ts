<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>“%@”은(는) 현재 대체 유형이며 이 역할을 잃게 됩니다.</translation>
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
        <translation>## 받는 사람
담임 선생님과 학급.
## 결석
누가, 어느 날 또는 며칠 동안, 그리고 이유를 짧은 한 문장으로.
의료 세부 사항은 쓰지 않기 – 학교에는 필요 없습니다.
## 밀린 학업
보충하겠다는 한 문장.
## 맺음말
보호자 이름을 넣은 끝인사.</translation>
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
        <translation>## 제목
구체적으로, 낚시성 제목 없이.
## 도입
두세 문장: 독자가 무엇을 얻는지.
## 본문
각자 소제목이 있는 두 개에서 네 개의 단락.
## 예시
실제 예 하나 – 설명 세 개보다 낫습니다.
## 맺음말
이제 이것으로 무엇을 할지.</translation>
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
        <translation>## 관련 내용
어느 청구서, 어느 날짜, 얼마.
## 현황
무엇이 언제 만기였는지, 그리고 아직 미납이라는 점.
## 요청
새 기한, 계좌, 기한이 지나면 어떻게 되는지.
## 맺음말
정중하게, 위협 없이 – 그리고 이미 결제했다면 양해를 구하는 한마디.</translation>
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
        <translation>## 발행인과 수신인
누가 누구에게 청구하는지, 주소와 함께.
## 청구서 번호와 날짜
번호, 청구일, 서비스 기간.
## 항목
항목마다 한 줄: 설명, 수량, 단가, 합계.
## 합계
공급가액, 부가세, 총액.
## 결제
결제 기한, 계좌, 입금 참조.</translation>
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
        <translation>## 제목
무엇에 관한 것인지 한 줄로.
## 서두
인사와 편지를 쓰는 이유.
## 본문
용건 자체, 한 단락에 한 가지 생각.
## 요청
무엇이 언제까지 이루어져야 하는지.
## 맺음말
끝인사와 첨부 서류.</translation>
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
        <translation>## 제목
무엇을 신청하는지, 접수 번호가 있으면 함께.
## 신청
한 문장: 무엇을 언제부터 신청하는지.
## 사유
왜인지 – 결정에 중요한 사실.
## 첨부 서류
증빙으로 무엇을 첨부하는지.
## 맺음말
끝인사와 서면 답변 요청.</translation>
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
        <translation>## 제목
무엇을 해지하는지, 계약 번호나 고객 번호와 함께.
## 해지
한 문장: 계약을 어느 날짜로 해지하는지.
## 날짜
종료되어야 할 날짜 – 없다면 &quot;가능한 가장 빠른 날짜로&quot;.
## 확인
종료일이 적힌 서면 확인을 요청합니다.
## 맺음말
끝인사와 자동이체 처리 방법.</translation>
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
        <translation>## 제목
무엇을 제안하는지 한 문장으로.
## 범위
무엇이 포함되고 – 무엇이 포함되지 않는지.
## 가격
항목별 가격, 공급가액과 총액.
## 일정
언제 시작하고 얼마나 걸리는지.
## 유효 기간
견적이 얼마 동안 유효한지, 다음 단계는 무엇인지.</translation>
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
        <translation>## 제목
어떤 결정이나 청구서인지, 번호와 날짜와 함께.
## 이의 신청
한 문장: 기한 내에 이의를 제기합니다.
## 근거
무엇이 잘못되었는지 하나씩 – 짜증이 아니라 사실로.
## 요청
대신 어떻게 되어야 하는지.
## 맺음말
접수 확인을 요청하고, 첨부 서류를 적습니다.</translation>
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
        <translation>## 제목
어느 집, 어떤 하자.
## 하자
정확히 무엇이, 어느 방에서, 언제부터 – 그리고 무엇을 못 하게 하는지.
## 요청
수리와, 언제까지 끝나야 하는지.
## 출입
언제 사람이 들어올 수 있는지.
## 맺음말
끝인사; 사진을 첨부 서류로 적습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%1$@ / %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>파일 %1$d개를 정상적으로 처리했고 %2$d개는 오류로 처리하지 못했습니다. 자세한 내용은 로그를 확인하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%1$d / %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%2$d개 중 %1$d개, 실패 %3$d개</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>비디오 프레임 %1$d개 – %2$d개를 넘으면 메모리와 시간이 눈에 띄게 늘어납니다. 이 컴퓨터가 버거워하면 “frames” 값을 낮추세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>“%2$@”에 있는 파일 %1$lld개(하위 폴더 포함)의 이름이 바뀌고 태그가 지정됩니다. 쉽게 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>“%2$@”에 있는 파일 %1$lld개의 이름이 바뀌고 태그가 지정됩니다. 쉽게 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>%@ 계산됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@은(는) Quillmark가 읽는 파일 종류가 아닙니다 – 건너뜀.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>%@에 파일 이름을 바꾸려면 이 폴더에 대한 쓰기 권한이 필요합니다. “열기”를 눌러 확인하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>파일 %d개에 이름을 붙였습니다. 이제 질문해 볼까요? Corvellan은 파일을 채팅이 되는 검색 가능한 지식 베이스로 만들어 줍니다 – 모두 로컬에서.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>파일 %d개 처리 중…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>파일 관리자를 통해 파일 %d개를 받았습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>파일 %d개를 처리했습니다.</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>모델 %d개를 찾았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld줄</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ 키워드</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ 태그</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>파일 1개를 처리했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. 파일 끌어다 놓기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. AI가 읽기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. 파일 정리</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>손상된 설정 파일의 사본을 보관할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>문서 유형은 키워드로만 인식됩니다. 앱은 키워드를 언어 모델이 알려 준 문서 유형과 비교합니다. 키워드가 하나 이상 필요합니다 — 키워드가 없으면 유형이 절대 인식되지 않습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>청구서 100장, 표 하나.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>청구서 100장, 표 하나. 모든 청구서의 필드를 열로, 합계와 Excel 내보내기까지.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>채팅이 되는 지식 베이스: 문서에 질문하고 출처가 달린 답을 받으세요 – 모두 내 컴퓨터에서.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>FileMaker, 스크립트, 자동화를 위한 로컬 HTTP 인터페이스.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>빠른 명령은 저장된 지시문입니다. 채팅에 /이름을 입력하고 원하면 질문을 이어서 쓰세요. 지시문은 프롬프트의 추가 부분으로 모델에 전달되고, 질문은 검색이 찾는 내용이 됩니다. 질문이 없으면 지시문 자체가 질문입니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>빠른 명령은 저장된 지시문입니다. 채팅에 /이름을 입력하고 원하면 질문을 이어서 쓰세요. 지시문은 프롬프트의 추가 부분으로 모델에 전달되고, 질문은 검색이 찾는 내용이 됩니다. 질문이 없으면 지시문 자체가 질문입니다. 이름이 같으면 지식 베이스의 빠른 명령이 전역 명령보다 우선합니다. 빠른 명령이 아닌 기본 제공 동작: /compact는 대화를 요약합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>스캔 폴더: 이 폴더에 새로 나타나는 파일은 자동으로 이름이 바뀌고 태그가 지정됩니다 – 문서 스캐너의 대상 폴더로 안성맞춤입니다. 폴더를 선택할 때 이미 들어 있던 파일은 그대로 둡니다. 하위 폴더는 포함하도록 설정한 경우에만 처리합니다. 처리는 파일이 완전히 기록될 때까지 기다립니다. 앱이 닫혀 있는 동안 들어온 파일은 다음 실행 때 처리됩니다 – 로그인할 때 실행을 켜 두면 로그인해 있는 동안 항상 폴더를 감시합니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>서버와 보안 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>AI 모델 “%1$@”을(를) 모두 불러왔습니다(%2$.0f초).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>API 키(선택 사항)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>%1$@(으)로 API 요청을 보냈습니다(모델: %2$@) …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>API 응답을 받았습니다(%d자).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API: 문서에서 바코드/QR 코드 %d개를 인식했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API: 이미지에서 바코드/QR 코드 %d개를 인식했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API: 호출자가 문서 유형 “%@”을(를) 지정함 – 이름 분석을 건너뜁니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API: 검색 가능한 텍스트 없음 – 텍스트 인식(OCR)을 시작했습니다 …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API: 텍스트 인식 완료(%d자 인식).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API: 모델이 응답하지 않음 – 이름과 유형 없이 텍스트와 바코드를 반환합니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API: 모델이 응답하지 않음 – 이름과 설명 없이 텍스트, 바코드, 메타데이터를 반환합니다: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>%@ 정보</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>Quillmark 정보</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>대략 몇 단어인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>“%@”에 대한 접근을 활성화할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>“%@”에 대한 접근이 허용되었으며 다음 실행을 위해 저장했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>폴더 “%@”에 대한 접근이 필요합니다 – 선택 창을 표시합니다 …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>문서 유형 추가</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>필드 추가</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>이 그룹에 필드 추가</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>빠른 명령 추가</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>문서 유형과 관계없이 Quillmark가 처리하는 모든 파일에 추가됩니다 – 예를 들어 파일 관리자에서 모두 찾을 수 있도록. 태그가 여러 개면 쉼표로 구분하세요. 파일에 이미 있는 태그는 유지됩니다. 없으면 비워 두세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>이 제공업체에 보내는 모든 요청에 추가됩니다. 모델, 메시지, 스트리밍은 앱이 직접 설정하므로 덮어쓸 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>고급 이미지 및 문서 분석</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>이의 대상</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>집계 방식</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>파일의 모든 문서 유형이 내 것과 같습니다 – 가져올 항목이 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>다른 제공업체를 대체로 허용</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>이미 이 컴퓨터에 있습니다 – Corvellan, Tarnwick, Pellbrook과 공유합니다. 다운로드할 필요가 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>또한 다음 문서 유형 중 어느 것이 이미지에 맞는지 판단하여 그 이름을 &quot;documentType&quot;에 넣으세요. 맞는 것이 없으면 null로 하세요: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>또한 이미지에 보이는 것을 세 가지로 설명하세요: &quot;descriptionShort&quot;는 한 문장(대체 텍스트로 적합하게), &quot;description&quot;은 두세 문장, &quot;descriptionLong&quot;은 한 단락으로 자세히.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>추출한 데이터를 별도 파일(이른바 부속 파일)로도 저장</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>감시 폴더 안의 모든 폴더도 감시합니다. 이 옵션을 켤 때 하위 폴더에 이미 있는 파일은 그대로 둡니다. 대상 폴더가 있으면 처리된 파일은 그곳에서도 하위 폴더 구조를 유지합니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>PDF 문서 분석 프롬프트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>JSON으로 답하세요: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>질문에 답하기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>신청서</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>다른 문서 유형의 키워드가 하나도 일치하지 않을 때 적용됩니다. 기본적으로 모든 유형에서 꺼져 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>신청 내용</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>공급가액, 부가세, 총액이 적혀 있고 계산이 맞나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>인사말과 끝인사가 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>아이의 이름과 학급이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>설정에 따라 [부속 파일](quillmark:sidecar)을 만들지 않습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>언제 자로 종료해야 하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>세부 사항 묻기</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>문서에 질문하세요. 출처가 달린 답, 클라우드 없이.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>문서에 질문하세요: 채팅과 출처가 달린 답을 제공하는 지식 베이스 – 내 컴퓨터에서.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>독자층</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>막대</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>문서와 사진 모두에 품질과 속도의 균형이 가장 좋음</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>이미지 미지원 모델 중 최고의 텍스트 품질 – PDF와 스캔에 든든한 선택</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>블로그 글</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>앱에 기본 제공 – 항상 사용 가능하며 추가할 필요가 없습니다:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>이의 신청은 언제까지 도착해야 하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>언제까지 고쳐야 하나요?</translation>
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
        <translation>이미지의 카메라 메타데이터:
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
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>해지 기한</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>해지</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>차트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>검사 실패: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>자동으로 업데이트 확인</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>확인 대기 중</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>검사: 모델을 위해 초안을 %d자로 줄였습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>검사: 모델이 읽을 수 있는 JSON을 반환하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>아이</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>대상 폴더 선택…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>X축과 Y축 값을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>행 차원을 하나 이상 선택하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>MLX 모델 파일(config.json, 가중치, 토크나이저)이 들어 있는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>처리된 파일을 둘 폴더를 선택하세요</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>감시할 폴더를 선택하세요</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>AI 선택</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>학급</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>발주자</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>클라우드 기반, API 키 필요</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>자주 쓰는 필드</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>문서 작성</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>지금까지의 대화 요약(/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>지금까지의 대화를 하나의 요약으로 압축</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>지금까지의 대화를 하나의 요약으로 압축해 긴 대화도 계속 컨텍스트 창에 들어가게 합니다. 고정된 메시지는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>설정됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>수신 간단히 확인</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>두세 문장으로 수신을 확인하고 곧 내용에 대한 답변을 보내겠다고 알리세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>연결 테스트를 취소했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>연결 테스트 실패: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>연결 테스트를 시작했습니다 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>연결 테스트에 성공했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>개발자에게 문의…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>컨텍스트 창(토큰)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>아직 남아 있던 파일로 계속</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>계약</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>계약 종료</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>계약 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>수급자</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>표 복사</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>Corvellan은 정리 작업도 감시할 수 있습니다: 문서가 곧바로 지식 베이스에 들어가고 질문할 수 있게 됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>이미지 한 장당 모델 요청이 한 번 들고 시간이 눈에 띄게 더 걸립니다. 모델이 읽은 결과가 인식된 텍스트와 너무 다르면 버립니다: 지어낸 텍스트보다는 거친 텍스트가 낫습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>로그인할 때 실행을 변경할 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>“%1$@”을(를) 대상 폴더로 옮길 수 없습니다: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>알림 권한을 요청할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>국가</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>구조 만들기</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>엄선</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>지금은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>고객</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>고객 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>고객 번호</translation>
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
        <translation>날짜</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>마감일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>기한 설정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>정중하게 거절</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>요청을 정중하게 거절하고 짧게 이유를 밝히며, 가능하면 대안을 제시하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>기본값 — 바로 사용 가능, 기기 내 실행, 다운로드 없음. 텍스트와 PDF 문서에 최적화.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>하자</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>하자 통지</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>문서 유형 삭제</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>다운로드한 모델 “%1”을(를) 디스크에서 삭제할까요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>이 빠른 명령 삭제</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>납기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>세부 정보 추출 완료(필드 %d개).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>세부 정보 추출 실패: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>세부 정보 추출을 시작했습니다(%@) …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>개발: Veltane GmbH</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>진단</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>문제 해결을 위한 진단: 디버그 로그는 언어 모델에 보내는 모든 요청을 기록하며, 충돌 보고서는 허용한 경우에만 Veltane에 전달됩니다. 여기의 어떤 설정도 문서 처리 방식을 바꾸지 않습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>필드가 다름 – 다시 읽기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>다른 점: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>OpenRouter 없이 Anthropic의 OpenAI 호환 인터페이스로 직접 접근합니다. 키는 %@에서 만드세요 – 사용료는 Anthropic이 청구합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>OpenRouter 없이 직접 접근합니다. 키는 %@에서 만드세요 – 사용료는 OpenAI가 청구합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>내 변경 사항 버리기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>아직 약속하지 마세요 – 아직 빠진 세부 사항에 대해 구체적으로 되물으세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>문서 이름 지정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>문서 유형</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>문서 유형</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>문서 유형: 인식, 태그, 세부 정보 추출</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>내보낸 문서 유형: %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>문서 유형을 가져왔습니다: 새로 %1$d개, 덮어씀 %2$d개, 변경 없음 %3$d개, 건너뜀 %4$d개.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>문서 유형은 언어 모델이 인식한 내용을 나만의 규칙으로 바꿉니다: 유형을 알아보는 키워드, 파일 관리자에서 붙는 태그, 그리고 추출할 필드. 끌어다 놓거나 감시하는 모든 파일이 이 목록을 거칩니다. 이 목록은 이 컴퓨터의 Corvellan, Tarnwick과 공유됩니다.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>문서 유형: 읽을 수 없는 파일 %1$@을(를) 교체하기 전에 %2$@(으)로 보관했습니다.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>문서 유형: 읽을 수 없는 파일 %@을(를) 복사할 수 없어 교체하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>문서 유형: 읽을 수 없는 저장 목록을 복사할 수 없어 교체하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>문서 유형: 읽을 수 없는 저장 목록을 교체하기 전에 %@(으)로 보관했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>대신 어떻게 되어야 하는지 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>자동이체를 어떻게 할지 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>언제 사람을 들일 수 있는지 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>짧고, 의료 세부 사항이 없나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>마지막 부분이 독자가 무엇을 하거나 기억해야 하는지 알려 주나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>청구서에 번호가 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>첫 세 문장 안에 글이 무엇에 관한 것인지 밝히나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>위협 없이 사실적인 어조를 유지하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>사실적인 어조를 유지하나요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>다시 표시하지 않음</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>지금 Hugging Face에서 모델 “%1”을(를) 다운로드할까요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>지금 다운로드</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>다운로드 크기: %1. 모델은 로컬에 저장되며 전적으로 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>이 모델을 사용하려면 다운로드하세요</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>다운로드한 모델을 공유 모델 폴더로 옮겼습니다 – 다른 Veltane 앱이 다시 다운로드하지 않고 그곳에서 사용할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>로컬 모델 “%@” 다운로드 중 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>로컬 모델 다운로드 실패: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>답변을 바탕으로 질문과 같은 언어로 정중한 답장 이메일 초안을 작성하세요. 짧고 격식 있게, 제목 줄은 없이.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>PDF나 이미지를 창으로 끌어오거나 작업 표시줄 아이콘에 놓으세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>파일이나 폴더를 여기로 끌어오세요</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>문서를 넣기만 하세요 – 나머지는 앱이 처리합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>끌어다 놓은 항목을 파일로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>만기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>만기일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>만기일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>오늘 마감</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>각 파일에 의미 있는 이름이 붙고 파일 관리자에서 태그가 지정됩니다 – 바로 보관할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>문서 유형 편집</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>프로젝트 편집</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>문서 유형 편집</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>첨부</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>종료일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>%1$@ 오류: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>영수증 분석</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>감시 폴더의 모든 파일이 이미 처리되었거나 곧 처리됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>예시 – 클릭 한 번으로 추가:</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>문서 유형 내보내기 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>추가 매개변수</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>추가 매개변수(JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>추가 매개변수를 사용할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>추출</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>추출 기능은 이 문서 유형에 설정된 필드를 일치하는 모든 문서에서 읽어 옵니다. Quillmark는 결과를 문서 옆의 부속 파일(JSON 또는 CSV)에 씁니다 – 형식은 정리 페이지에서 선택하세요. 부속 파일이 없으면 추출을 하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>대체</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>보수</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>서버에서 사용 가능한 모델 가져오기</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>사용 가능한 모델을 가져오는 중: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>모델을 가져오는 중 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>필드(%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>영수증 100장의 필드를 표로, 합계와 Excel까지: Corvellan이 대신 읽어 줍니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>모든 청구서의 필드를 열로, 합계와 Excel 내보내기까지.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>파일 감지됨: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>파일 이름이 올바른 UTF-8이 아님 – 건너뜀: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>파일 이름을 변경함: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>파일 이름이 이미 올바름: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>폴더에 이미 있던 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>정리</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>태그를 설정할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>태그 설정됨 (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>마치고 설정 열기…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>주택</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>폴더 “%@”에 대한 접근이 거부되었거나 취소되었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>폴더 감지됨 – 하위 폴더까지 지원되는 파일 %d개를 찾았습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>폴더 감시가 꺼져 있습니다</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>양식(문서 유형 없음)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>양식을 띠 %1$d개로 나누었습니다(%2$d × %3$d 픽셀).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>시작 시점</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>언제부터 적용되어야 하나요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>일반 템플릿</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>Corvellan 알아보기…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>총액</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>근거</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>인식된 텍스트를 모델이 다시 읽도록 하기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>건강</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>로그 숨기기</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>이 목록에서 가장 높은 품질 – 메모리를 가장 많이 쓰고 응답이 가장 느림</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>힌트(선택 사항)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>모델에게 주는 힌트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>Hugging Face 토큰(선택 사항)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>Quillmark가 충돌하거나 멈추면 다음 실행 때 기술 보고서(호출 스택과 시스템 정보 – 문서 내용은 절대 포함하지 않음)를 보냅니다. 언제든지 설정 › 고급에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>첨부를 언급했다면 그 이름을 적었나요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>앱이 충돌하거나 멈추면 다음 실행 때 기술 진단 보고서(호출 스택과 시스템 정보 – 문서 내용은 절대 포함하지 않음)를 Veltane에 보냅니다. 문제를 더 빨리 고치는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>앱이 충돌하면 다음 실행 때 기술 진단 보고서(호출 스택과 시스템 정보 – 문서 내용은 절대 포함하지 않음)를 Veltane에 보냅니다. 문제를 더 빨리 고치는 데 도움이 됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>전송하기 위해 이미지를 변환할 수 없음 – OCR 텍스트만 보냅니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>이미지를 Base64로 언어 모델에 보내는 중(멀티모달 모드).</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>이미지 인식</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>문서 유형 가져오기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>문서 유형 가져오기 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>추출된 데이터가 담긴 CSV [부속 파일](quillmark:sidecar)도 만듭니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>추출된 데이터가 담긴 JSON [부속 파일](quillmark:sidecar)도 만듭니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>다시 컨텍스트에 포함</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>하위 폴더 포함</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>템플릿 삽입</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>템플릿을 삽입하거나, JSON 구조가 있는 프롬프트를 쓰거나, 구조를 만드세요 – 그러면 필드가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>모델에 줄 지시문, 예: “미결 항목으로 할 일 목록을 만드세요. 번호 목록으로 답하세요.”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>무결성 검사 실패: OCR로 만든 PDF가 페이지 수나 크기에서 원본과 다릅니다. 원본 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>무결성 검사: %1$d쪽이 다름(원본 %2$d×%3$d, 결과 %4$d×%5$d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>API 키가 잘못되었습니다(HTTP 401).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>청구서</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>청구 날짜</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>청구서 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>청구일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>청구서 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>청구서 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>은행 계좌나 결제 방법이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>수리 날짜가 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>납품일이나 시작일이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>새 기한이 구체적인 날짜로 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>결제 기한이 적혀 있나요 – 날짜 또는 일수로?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>접수 번호가 있다면 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>유효 기간이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>서면 확인을 요청하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>종료일이 적혀 있나요 – 또는 “가능한 가장 빠른 날짜로”?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>모든 첨부의 이름이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>모든 근거가 의견이 아니라 확인 가능한 사실인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>결석한 날이 모두 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>언제부터 적용되는지 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>하자가 언제부터 있었는지 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>포함되지 않는 것이 보이나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>계약 번호나 고객 번호가 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>기한이 적혀 있고 아직 지켜지고 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>결정이 번호와 날짜로 특정되어 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>원래 청구서가 번호와 날짜로 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>미납 금액이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>가격이 분명히 적혀 있고, 부가세 포함 여부가 보이나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>신청이 분명한 한 문장으로 되어 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>요청이나 질문이 한 문장으로 분명히 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>방이나 집의 어느 부분인지 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>서비스 기간이 적혀 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>본문이 소제목으로 나뉘어 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>제목이 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>제목 줄이 있나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>발행자</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>언제든지 다시 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>언제든지 다시 다운로드할 수 있습니다. 모델 폴더는 이 컴퓨터의 다른 Veltane 앱과 공유되므로 그 앱들에서도 모델이 사라집니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>프롬프트 안의 JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>창을 닫아도 시스템 트레이에서 계속 실행(작업 표시줄에 표시 안 함)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>Quillmark가 실행되는 동안 이 컴퓨터를 깨어 있게 유지</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>키워드</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>지식 베이스 이름</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>언어 모델 공급원</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>언어 모델</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>마지막 확인: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>해지할 수 있는 마지막 날</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>로그인할 때 Quillmark 실행</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>비워 두면 자동으로 정합니다: 가능하면 제공업체에 묻고, 아니면 알려진 모델 표에서, 그것도 아니면 8192를 씁니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>편지</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>라이선스: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>선</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>언급된 모든 기한, 해지 통지 기간, 만기일을 각각의 출처 문서와 함께 날짜순으로 나열하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>그룹 목록</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>텍스트 목록</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>AI 모델 “%@”을(를) 메모리에 불러오는 중(실행 후 첫 사용) – 최대 1분 정도 걸릴 수 있습니다 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>AI 모델을 불러오는 중 – 실행 후 첫 사용 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>로컬 모델(기기 내)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>로컬 모델 “%@” 준비 완료.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>로컬 모델 프롬프트: 텍스트 토큰 %d개(여기서는 이미지 토큰을 세지 않음).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>로컬 모델 프롬프트: 토큰 %d개.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>로컬 모델 응답: 토큰 %1$d개(중지 이유: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>로컬 모델: 답변에 최대 토큰 %1$d개(프롬프트가 %2$d개 사용).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>로컬 모델: 비디오 %1$.1f초, 프레임 %2$d개, 클립 %3$d개.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>용건</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>중앙값</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>투약</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>주행 거리</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>모델 ID 또는 검색어</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>모델 출처</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>모델 다운로드를 취소했습니다. 이미 받은 부분은 다음 시도 때 다시 사용합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>모델 이름과 기타 옵션은 설정에서 지정할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>모델이 텍스트를 다시 읽었습니다: %1$@(인식된 텍스트의 %2$.0f %% 유지).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>모델을 가져올 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>더 많은 로컬 AI</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>추가 옵션(Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>Hugging Face에서 가장 많이 다운로드된 MLX 모델</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>처리된 파일을 여기로 이동</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>이동 또는 제거</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>처리된 파일을 옮길 위치: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>그룹으로 이동</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>“%1$@”을(를) “%2$@”(으)로 옮겼습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>JSON 객체여야 합니다. 예: {&quot;top_p&quot;: 0.9}.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>내 첫 프로젝트</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>언어 모델로 문서에 이름을 붙이고, 태그를 지정하고, 정리합니다</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>위의 스위치가 필요합니다 – 이미지가 없으면 모델이 비교할 대상이 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>텍스트도 이미지 데이터도 없음 – 파일은 그대로입니다. 팁: 설정에서 멀티모달 모드를 켜세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>공급가액</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>확인한 적 없음</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>절대 인식되지 않음: 키워드 없음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>새 채팅</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>새 문서 유형</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>새 필드 세트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>새 지식 베이스</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>새 프로젝트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>새 기한</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>다음 예약</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>다음 만기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>%@ API 키가 설정되지 않았습니다. 설정을 확인하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>추출 안 함</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>OpenRouter API 키가 설정되지 않았습니다. 설정을 확인하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>색상 없음(기본)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>문서 날짜를 인식하지 못함 – 날짜 없이 파일 이름을 만들었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>질문과 충분히 일치하는 발췌문이 없습니다 – 문서에서 이 내용을 다루지 않을 수 있습니다. 일치 항목이 너무 엄격하게 걸러진다면 설정 → 검색에서 최소 유사도를 낮추세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>처리할 기존 파일이 없습니다</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>아직 읽은 필드가 없습니다. 먼저 ‘필드 읽기’를 클릭하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>선택한 폴더 없음</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>로컬 모델 폴더가 선택되지 않았습니다. 설정에서 선택하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>일치하는 필드가 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>이 목록에는 선택한 특성을 모두 갖춘 모델이 없습니다. 필터를 하나 빼거나 “사용자 지정”에서 Hugging Face 모델을 찾아보세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>아직 빠른 명령이 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>제안에 쓸 읽을 수 있는 문서가 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>문서에서 읽을 수 있는 텍스트를 찾지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>검색 가능한 텍스트를 찾지 못함 – 텍스트 인식(OCR)을 시작했습니다 …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>비밀 저장소를 사용할 수 없음: 토큰은 이번 세션 동안만 보관됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>선택 항목에서 지원되는 파일을 찾지 못했습니다. Quillmark는 PDF, 이미지, 일반 텍스트와 Markdown, Word(docx), OpenDocument 텍스트(odt), Excel(xlsx), PowerPoint(pptx), RTF, HTML, 이메일(eml) 및 Pages, Numbers, Keynote 파일을 읽습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>텍스트 없음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>텍스트를 추출할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>이미지에서 텍스트를 인식하지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>채우지 않은 자리표시자가 남아 있지 않음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>찾을 수 없음 – 건너뜀: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>컨텍스트에 없음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>아직 읽지 않음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>저장되지 않음: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>이 컴퓨터에서는 지원되지 않습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>올바른 JSON이 아닙니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>학교 결석계</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>Quillmark는 아무것도 직접 다운로드하거나 설치하지 않습니다: 새 버전은 해당 페이지에서 받으세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>동의 없이는 아무것도 설치되지 않습니다. Quillmark는 새 버전을 알려 줄 뿐이며, 다운로드는 해당 페이지에서 직접 하시면 됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>해지 통보 기간</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>7B 모델보다 이미지 이해력이 눈에 띄게 좋음 – 메모리와 시간이 더 필요</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>알림을 표시할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>텍스트 인식 완료(%d자 인식).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>텍스트 인식 완료 – 검색 가능한 PDF를 저장했습니다(%d자 인식).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>OCR %1$d/%2$d쪽: 텍스트 블록 %3$d개 인식.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>이미지의 텍스트 인식(OCR)을 시작했습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>이미지에서 OCR로 인식한 텍스트:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Objection</source>
        <translation>이의 신청</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>기관</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>Backups 폴더의 이전 백업에는 이 데이터가 아직 암호화되지 않은 채 남아 있습니다. 데이터가 보관함에만 있어야 한다면 백업을 삭제하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>이전 버전 – 다시 읽기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama 또는 LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>어느 날인가요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>기기 내 옵션은 전적으로 이 컴퓨터에서 실행됩니다 — 아무것도 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>설정한 모델이 멀티모달일 때만 켜세요(예: llava, gpt-4o, llama-3.2-vision). 그렇지 않으면 OCR로 인식한 텍스트만 보냅니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>Hugging Face 계정이 필요한 모델에만 필요합니다. 토큰은 이 컴퓨터에 남아 있으며 %@에만 전송됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>Quillmark 열기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>미납 금액</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>선택 사항. 이 유형이 인식되는 즉시 이 태그가 파일에 지정되며 파일 관리자에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>주문 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>해지하지 않으면 %@까지 계속됩니다</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>내 버전으로 덮어쓸까요, 아니면 변경 사항을 버릴까요? 다른 버전은 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>내 이미지…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>PDF에 이미 검색 가능한 텍스트가 있습니다(%d자).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>PDF에 인식할 수 있는 텍스트가 없음 – 파일은 그대로입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — 또는 작업 표시줄 아이콘에 놓기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>폴더 감시 일시 중지</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>결제 알림</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>지불 조건</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>컨텍스트에 고정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>고정됨 – 항상 컨텍스트에 포함</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>처리</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>기존 파일 %lld개를 처리할까요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>기존 파일 처리…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>처리된 파일은 감시 폴더에 그대로 둡니다</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>파일 처리 중 …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>사용자가 처리를 중지함 – 파일 %d개가 남아 있습니다. “다시 시작”을 누르면 이어서 처리합니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>사용자가 처리를 중지했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>프로젝트 이름</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Prompt</source>
        <translation>프롬프트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Propose a meeting</source>
        <translation>미팅 제안</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>제공자</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>제공업체(전용)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>분기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>질문과 답변</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>빠른 명령</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>빠른 명령(모든 지식 베이스)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>이 지식 베이스의 빠른 명령</translation>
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
        <translation>Quillmark %1$@ 버전이 나왔습니다 – 현재 버전은 %2$@입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>Quillmark 도움말</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>Quillmark가 %@ 작업 중 두 번 연속 종료되었습니다. 이 파일은 보류되며 다시 대기열에 추가되지 않습니다. 다시 시도하려면 파일을 변경하거나 다시 넘겨 주세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>Quillmark가 최신 버전입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>Quillmark는 AI로 문서에 이름을 붙입니다: 문서 유형을 인식하고, 의미 있는 파일 이름을 제안하고, 태그를 지정하며, 추출한 데이터를 파일 옆에 기록할 수도 있습니다. 무료이며 전적으로 내 컴퓨터에서 실행할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>Quillmark는 파일에 이름을 붙입니다. Corvellan은 파일을 이해합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>Quillmark는 문서에 이름을 붙이고, 태그를 지정하고, 정리합니다 – 무료로, 제한 없이. 다음 세 가지는 큰형에게 맡깁니다:</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>Quillmark가 파일에 이름을 붙이려면 언어 모델이 필요합니다 – 권장 로컬 모델은 한 번만 다운로드하면 이 컴퓨터에서 실행됩니다. 모델은 나중에 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>Quillmark가 시작되었습니다. 로그 파일: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>Quillmark는 계속 무료입니다. Corvellan은 문서에 질문하고, 분석하고, 다른 시스템과 연결하고 싶은 분을 위한 큰형입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>Quillmark 종료</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>로컬 모델을 불러온 상태로 종료 – 모델 해제를 건너뜁니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>견적서</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>드물게 사용하는 필드(%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>모델로 다시 읽기 실패: %@ – 인식된 텍스트를 사용합니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>첨부된 양식을 표로 읽기 – 선택적으로 문서 유형 지정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>이 이미지를 읽으세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>양식 읽기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>질문에 답하는 대신 첨부된 양식이나 사진을 표로 읽습니다. “/extract 청구서”는 그 이름의 문서 유형에 맞춰 읽습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>손으로 쓴 양식을 읽지만 숫자를 자주 틀립니다. 여기서는 더 큰 비전 모델이 훨씬 낫습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>준비됨 – 전적으로 이 컴퓨터에서 실행되며 다운로드가 필요 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>사유</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>영수증</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>언어 모델에서 빈 응답이나 예기치 않은 응답을 받았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>수령인</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>인식 키워드</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>인식된 텍스트:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>언어 모델에 보내는 모든 요청과 응답을 그대로 debug.log에 기록합니다. 문서 내용이 포함될 수 있으므로 문제를 해결할 때만 켜세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>참조 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>다운로드한 모델을 디스크에서 제거</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>필드 제거</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>다운로드한 모델 “%@”을(를) 제거했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>이름 변경 실패(%@) – 폴더 접근을 요청하는 중 …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>수리 기한</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>현재 추출 프롬프트를 이 템플릿으로 바꿀까요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>답장 초안을 메일 프로그램에서 열었습니다 – 그곳에서 확인하고 보내세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>긍정적으로 답장 (격식)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>긍정적으로 답장 (친근)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>긍정적으로 답하고 요청을 수락하세요. 격식 있는 호칭으로, 친절하고 빠짐없이.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>긍정적으로 답하고 요청을 수락하세요. 친근하고 개인적인 호칭으로, 친절하고 빠짐없이.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>프롬프트를 기본 텍스트로 재설정할까요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>이미지가 포함된 응답의 형식이 잘못됨 – OCR 텍스트만으로 다시 시도합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>다시 시작(%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>폴더 감시 다시 시작</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>다시 시작 – 파일 %d개 남음.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>다시 작성한 검색 질문</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>같은 모델, 같은 문서 유형 – 두 번 설정할 필요가 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>끌어다 놓기로 처리한 모든 문서 옆에 작은 부속 파일을 저장합니다 – 이름은 같고 확장자만 다릅니다(예: “청구서.pdf” → “청구서.json”). AI가 추출한 모든 것, 즉 문서 유형, 태그, 바코드, 추출 필드, 인식된 텍스트가 담깁니다. 문서 자체는 건드리지 않으며 기존 파일을 덮어쓰는 일도 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>필드 검색</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>검색 …</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>Corvellan 살펴보기</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>모델 선택</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>먼저 구절을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>이 모델 선택</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>충돌 보고서를 Veltane에 보내기</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>충돌 보고서를 Veltane에 보낼까요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>이미지를 Base64로 언어 모델에 직접 보내기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>보낸 사람</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>모든 요청과 함께 전송:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>계열</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>다른 앱과 연동</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>서버 URL</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>서버 오류(HTTP %1$d): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>서비스</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>설정을 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>설정 도우미…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>공유 문서 유형: 유형 %1$d개를 찾았고 이 앱 고유의 유형 %2$d개를 추가했습니다.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>공유 문서 유형: 이 앱의 유형 %d개로 파일을 만들었습니다.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>공유 문서 유형: 파일 %@을(를) 쓸 수 없습니다. 이 앱의 유형은 다음 실행 때 병합됩니다.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>공유 문서 유형: 그룹 컨테이너를 사용할 수 없음 – 이 앱은 자체 유형을 유지합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>디버그 로그 보기</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>로그 파일 보기</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>시스템 트레이에 아이콘 표시</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>완료되면 알림 표시</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>끌어다 놓은 파일이 모두 처리되면 데스크톱 알림을 표시합니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>부속 파일을 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>부속 파일을 저장했습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>언제부터</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>언제부터 그랬나요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>절전 방지를 사용할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>절전 방지 꺼짐 – 이 컴퓨터가 다시 절전 상태로 전환될 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>절전 방지 켜짐 – Quillmark가 실행되는 동안 이 컴퓨터가 깨어 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>가장 작고 빠름 – 짧고 구조가 잘 잡힌 문서에 적합</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>진료 과목</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>누적 막대</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>Quillmark 사용 시작</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>아직 텍스트에 있음: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>처리 중지</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>사용자가 중지함: %@ – 파일은 대기열에 남아 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>이 일을 논의하기 위해 짧은 통화나 미팅을 제안하고, 가능한 시간대를 두 개 제시하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>관련 문서를 다섯 개의 글머리 기호로 요약하세요. 각 항목의 출처를 밝히세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>이전 대화의 요약 – 프롬프트에서 오래된 대화 차례를 대신합니다</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>기호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>시스템 모델(기기 내)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>시스템 모델(기기 내) 프롬프트: 토큰 %d개.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>처리하는 모든 파일에 붙일 태그</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>태그</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>컨텍스트에서 빼기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>기간</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>해지일</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>AI 모델 연결 테스트</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>테스트 중 …</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>%1$@에서 텍스트를 추출했습니다(%2$d자).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>텍스트 파일을 읽었습니다(%d자).</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>텍스트 인식을 시작할 수 없습니다: 문서 언어의 언어 데이터가 없거나 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>텍스트 인식에 실패했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>텍스트 인식에서 아무것도 찾지 못함 – 모델이 이미지를 직접 읽었습니다(검증되지 않음).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>언어 모델 요청을 위해 텍스트를 %d자로 줄였습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>API 키는 LM Studio 서버 설정에서 “Require API key”가 켜져 있을 때만 필요합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>API 키가 암호화되지 않은 채(http://) %@(으)로 전송됩니다. 다른 컴퓨터의 서버에는 https://를 사용하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>언어 모델의 응답을 JSON으로 읽을 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>PDF 컨텍스트를 만들 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>PDF를 열 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>PDF 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>PDF가 손상되어 열 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>PDF가 암호로 보호되어 열 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>URL이 올바르지 않습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>분석 프롬프트는 끌어다 놓은 문서를 어떻게 읽을지 언어 모델에 알려 줍니다: 파일 이름에 쓸 날짜, 문서 유형, 세부 정보를 무엇으로 정할지를요. 이름 붙이기가 문서에 맞지 않을 때만 바꾸세요. 자리표시자 {{DOKUMENTTEXT}}는 인식된 문서 텍스트로 바뀌므로 남겨 두어야 하며, 결과는 여전히 &quot;date&quot;, &quot;type&quot;, &quot;details&quot; 필드를 가진 JSON이어야 합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>답변이 중지되었습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>첨부한 이미지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>내장 텍스트 인식은 빠르고 결과가 재현 가능하지만, 표를 흩뜨리고 읽는 순서를 뒤섞습니다. 모델은 이미지와 인식된 텍스트를 모두 받아 명백히 틀린 부분만 고칩니다 – 표는 Markdown이 됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>설정된 서버 URL이 올바르지 않습니다. 설정을 확인하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>손상된 설정 파일을 %@(으)로 보관했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>데스크톱 알림 서비스를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>문서 저장소가 다른 임베딩 모델로 색인되었습니다. 설정에서 다시 색인하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>위의 문서 텍스트는 위치에 따라 배열되어 있습니다: 양식의 한 줄이 한 줄에 해당하고, 셀은 &quot; | &quot;로 구분되며, 각 셀 뒤에는 용지 위의 가로 위치가 백분율로 붙어 있습니다. 위치가 비슷한 셀은 줄이 달라도 같은 열에 속합니다. 이 배열은 해석이 아니라 측정한 좌표에서 나온 것이니 — 무엇이 함께 속하는지는 이를 믿으세요. 어떤 줄에 빠진 셀은 읽을 수 없었던 것입니다: 그 필드는 null이며, 빈자리를 채우려고 나머지 셀을 옮겨서는 안 됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>문서 유형, 주요 정보, 바코드가 자동으로 인식됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>문서는 규칙에 따라 이름이 바뀌고, 설정된 곳에서는 태그가 지정됩니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>다운로드를 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>모델 허브에서 “%@”을(를) 다운로드하지 못했거나 손상된 상태로 받았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>다운로드한 모델 “%@”을(를) 완전히 제거할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>임베딩 모델이 텍스트에 대한 벡터를 반환하지 않아 문서를 검색할 수 없었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>설정의 추가 매개변수를 사용할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>파일에 문서 유형이 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>파일에 읽을 수 있는 오디오 트랙이 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>파일을 문서 유형 내보내기 파일로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>파일을 읽을 수 없습니다: 읽기 프로세스를 시작할 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>파일을 읽을 수 없습니다: 읽기 프로세스가 %d초 안에 끝나지 않았습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>파일을 읽을 수 없습니다: 읽기 프로세스가 예기치 않게 종료되었습니다(종료 코드 %d). 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>파일을 읽을 수 없습니다: 읽기 프로세스가 이해할 수 없는 응답을 보냈습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>파일을 읽을 수 없습니다: 읽기 프로세스가 멈췄습니다(%@). 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>파일을 읽을 수 없습니다: 읽기 프로세스가 허용된 것보다 많은 메모리를 사용했습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>파일에 비디오 트랙이 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>읽는 도중 파일이 변경되었습니다 – 더 새 파일을 유지합니다.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>폴더 %@을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>이미지를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>사용 중인 언어 모델 – 설정에서 바꾸세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>언어 모델이 읽습니다: 문서에 이름을 붙이고, 유형을 인식하고, 필드를 추출합니다. 생각을 담당하는 부분입니다 – 여기서 선택하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>로컬 모델이 %d초 안에 끝내지 못했습니다. 답변을 포기했습니다. 이 컴퓨터의 메모리 부담(시스템 모니터)과 모델 크기를 확인하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>로컬 모델이 %d초 안에 토큰을 하나도 만들지 못했습니다. 답변을 포기했습니다. 이 컴퓨터의 메모리 부담(시스템 모니터)과 모델 크기를 확인하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>이 버전에서는 로컬 모델 실행 환경을 사용할 수 없습니다. 설정에서 다른 제공업체를 선택하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>로컬 모델 “%@”을(를) 불러오거나 실행할 수 없습니다: 파일이 불완전하거나 손상되었거나 로컬 런타임이 지원하지 않는 종류입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>로컬 모델 “%@”이(가) 아직 다운로드되지 않았습니다. 설정에서 다운로드하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>메일 초안을 만들 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>모델이 인식된 텍스트에 없는 숫자를 추가했습니다: %@ – 확인하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>모델이 이 항목에 답하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>모델이 쓸 수 있는 필드 목록으로 답하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>모델이 이미지를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>모델 허브에 “%@” 모델이 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>모델 허브가 “%@”에 대한 접근을 거부했습니다: 비공개이거나 접근이 제한된 모델입니다. 허브에서 약관에 동의하고 설정에 접근 토큰을 입력하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>모델은 로컬에 저장되며 전적으로 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>모델이 아무것도 반환하지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>모델이 숫자 필드에 읽을 수 없는 값을 반환했습니다 – null로 설정했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>모델의 답변에 날짜, 종류, 세부 정보가 모두 없습니다 – 파일 이름은 그대로입니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>모델의 답변에 &quot;filename&quot;이 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>모델의 응답이 올바른 JSON이 아니었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>모델이 다시 읽은 결과가 인식된 텍스트와 너무 달랐습니다(%.0f %% 유지) – 인식된 텍스트를 그대로 사용했습니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>네트워크 연결이 끊겼습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>기기 내 모델을 아직 다운로드하고 있습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>프로그램 경로를 자동 시작 항목에 기록할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>프롬프트에 읽을 수 있는 JSON 구조가 없어 필드는 텍스트에서만 편집할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>쿼리가 너무 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>답장이 너무 길어서 메일 프로그램에 넘길 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>“/extract”와 같음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>“/extract”와 같음 – REST API에서 이렇게 부르기 때문에 두 번째 이름이 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>선택한 AI 모델은 사진을 처리할 수 없습니다. 설정에서 이미지 인식을 지원하는 로컬 모델이나 클라우드 모델을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>선택한 AI 모델은 문서를 작성할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>선택한 로컬 모델은 텍스트 전용이라 이미지를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>선택한 모델(%@)은 이미지를 볼 수 없습니다 – 인식된 텍스트만 사용했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>선택한 모델(%@)은 이미지를 볼 수 없습니다. 이미지를 분석하지 않았습니다 – 설정에서 이미지를 지원하는 모델을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>서버가 사용할 수 없는 주소로 리디렉션했습니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>서버가 너무 여러 번 리디렉션했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>서버가 보고한 모델이 없습니다.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>서버 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>여기서 이미지를 읽는 가장 작은 모델 – 빠르고 깨끗한 스캔에는 충분</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>시스템 모델(기기 내)을 지금은 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>시스템 모델(기기 내)이 켜져 있지 않습니다. 시스템 설정에서 켜세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>이 컴퓨터에서는 시스템 모델(기기 내)을 지원하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>시스템 모델(기기 내)이 아직 준비 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>시스템 모델(기기 내)은 텍스트 전용입니다 – 이미지는 무시하고 OCR 텍스트는 계속 사용합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>이 버전의 시스템 모델은 텍스트와 PDF 문서만 처리할 수 있으며 사진이나 이미지는 처리할 수 없습니다. 이미지를 분석하려면 [여기를 클릭](quillmark://vision-models)하여 알맞은 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>대상 폴더에 더 이상 접근할 수 없음 – 처리된 파일은 감시 폴더에 그대로 둡니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>텍스트 파일이 비어 있음 – 파일은 그대로입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>업데이트 확인에 실패했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>업데이트 피드가 HTTP 상태 %d(으)로 응답했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>업데이트 피드를 불러올 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>업데이트 피드가 %d MiB보다 큽니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>업데이트 피드가 appcast(릴리스 RSS 피드)가 아닙니다.</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">업데이트 피드가 올바른 XML이 아닙니다(%1$d행: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>업데이트 피드가 올바른 XML이 아닙니다(%d행).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>업데이트 피드에 버전 번호가 있는 릴리스가 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>업데이트 피드는 “%@”이(가) 아니라 https 주소여야 합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>업데이트 피드가 https 밖으로 리디렉션되었습니다.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>비디오를 읽을 수 없습니다 – 프레임을 하나도 추출할 수 없었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>감시 폴더에 더 이상 접근할 수 없습니다. 다시 선택하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>이 문서 유형들은 이미 다른 설정으로 존재합니다. 건너뛰면 내 설정이 유지되며, 나머지는 모두 조용히 반영했습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>이 필드는 앱이 직접 설정하므로 여기서 덮어쓸 수 없습니다: %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>이 빌드에는 업데이트 피드가 없어 업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>이 명령은 첨부된 이미지를 읽습니다. 먼저 사진이나 스캔을 첨부하세요 – 그러면 “/extract”가 표로 읽습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없어 Quillmark가 트레이에서 계속 실행될 수 없습니다. 감시 중인 폴더가 없으면 창을 닫을 때 앱이 종료됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>이 문서 유형은 그사이 다른 앱에서 변경되었습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>이 다운로드에는 “processor_config.json”이 없습니다 – 이 파일이 없으면 모델이 텍스트 전용으로 로드되고 이미지는 버려집니다. 삭제하고 다시 다운로드하거나 다른 모델을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>이 파일은 Corvellan 문서 유형 내보내기 파일이 아닙니다.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>이 파일은 이 버전이 읽을 수 없는 문서 유형 형식 %d을(를) 사용합니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>이 iWork 문서에는 미리보기가 없습니다 – PDF로 내보낸 뒤 그 파일을 추가하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>이것은 작성된 양식입니다. 내용을 JSON으로만 반환하고 그 밖의 것은 쓰지 마세요.

키는 양식 자체의 레이블로 만드세요: 소문자로, 공백 없이, 움라우트 없이. 한 번만 나오는 필드(이름, 날짜, 용지 번호)는 최상위에 둡니다. 줄이 반복되는 표는 &quot;rows&quot;라는 배열에 넣고, 줄마다 객체 하나씩, 모든 줄에 같은 키를 씁니다.

각 필드에는 정확히 한 가지 정보만 담습니다. 용지에 두 가지가 나란히 있는 곳 – 숫자와 시각, 이름과 코드 – 에서는 둘을 한 키에 넣지 말고 각각 자기 키를 주세요. 값이 두 개의 답처럼 읽히는 필드는 오류입니다.

표가 수량을 세는 곳에서는 그 세 열에 대해 양식 자체의 명칭 대신 정확히 &quot;total&quot;(그 줄의 전체 수량), &quot;ok&quot;, &quot;nok&quot;라는 이름을 쓰세요. 그래야 합계를 검산할 수 있습니다. 그런 열을 두 이름으로 두 번 쓰지 마세요.

모든 값을 읽으세요. 아무것도 계산하지 마세요. 확실하게 읽을 수 없는 값은 null입니다 – 절대 추측하지 말고 계산한 숫자도 쓰지 마세요.

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>이 목록은 프롬프트 안의 JSON 구조를 읽습니다. 필드의 이름 변경, 유형 변경, 추가, 이동, 제거는 그 구조만 다시 씁니다 – 주변의 설명은 그대로 남습니다. 각 이름은 결과의 키이자 파일 목록의 열이 되며, 힌트는 텍스트 필드의 자리표시자로 기록되고 모델은 이를 따릅니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>이 프로젝트의 문서 저장소가 비어 있습니다. 먼저 프로젝트에 문서를 추가하세요.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>이 프롬프트는 이 유형의 문서가 인식되는 즉시 두 번째 단계로 실행됩니다. 결과는 문서 옆의 부속 파일(JSON 또는 CSV)에 기록됩니다 – 정리 설정에서 부속 파일이 켜져 있을 때만. 원하는 필드를 프롬프트 안에 JSON 구조로 직접 정의하세요. 자리표시자 %@는 문서 텍스트로 바뀌며, 인식된 QR 코드/바코드는 자동으로 덧붙습니다. 이 문서 유형의 추출을 끄려면 비워 두세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>이 보관함은 잠겨 있습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>사용한 토큰: 프롬프트 %1$d개, 완성 %2$d개.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>“문서 작성”에는 너무 작음 – 계약서 하나를 일관되게 유지하지 못합니다. 나머지 용도에는 괜찮습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>최상위</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>주제</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>총계</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>합계</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>지식 베이스를 검색하지 않고 번역 – 선택적으로 “/translate 영어”</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>지식 베이스를 검색하지 않고 번역합니다. “/translate”만 쓰면 마지막 답변을, “/translate 영어”는 대상 언어를 정하고, “/translate 영어 &lt;텍스트&gt;”는 그 텍스트를 번역합니다. 문서가 첨부되어 있으면 그 문서를 번역합니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>치료</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>손으로 쓴 양식으로 시험함: 모든 줄을 올바르게 읽었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>알 수 없는 파일 유형: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>컨텍스트 고정 해제</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>지원되지 않는 파일 유형(%@) – PDF, 이미지, 텍스트 파일만 처리합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>업데이트 있음: Quillmark %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>업데이트 확인 실패: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>이미 실행 중인 로컬 서버 사용</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>인식되지 않은 문서의 대체 유형으로 사용</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>이름을 키워드로 사용</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>“%@”에 대해 저장된 폴더 접근 권한을 사용했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>부가세</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>사업자등록번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>유효 기한</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>유효 기한</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>차량</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>버전 %1$@(%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>버전 %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>버전 %@이(가) 최신 버전입니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>Hugging Face에서 보기</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>보증 기한</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>이 폴더 감시</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>폴더 감시</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>감시 폴더: 요청에 따라 기존 파일 %d개를 대기열에 추가했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>감시 폴더: 새 파일 %d개를 대기열에 추가했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>감시 폴더: 완료되지 않은 파일 %d개를 다시 대기열에 추가했습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>감시 폴더: “%@”에 대한 접근 권한을 저장할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>감시 폴더: 저장된 폴더에 더 이상 접근할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>“%@” 감시 중</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>“%@” 감시 중 – 클릭하면 파일 관리자에서 폴더를 엽니다</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>폴더 “%@”을(를) 감시하는 중 – 새 파일은 자동으로 처리됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>“%@” 감시 중</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>Quillmark에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>Corvellan이 더해 주는 것</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>Quillmark가 하지 않는 일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>청구 금액은 얼마인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>미납 금액은 얼마인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>무엇을 신청하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>무엇에 이의를 제기하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>무엇을 제안하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>날짜는요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>처리된 파일에 일어나는 일: 창에 끌어다 놓거나 감시 폴더에 넣은 모든 파일은 이름이 바뀌고 태그가 지정됩니다. 여기서는 그 밖에 일어날 일을 정합니다 – 추출한 데이터가 담긴 부속 파일, 알림, 감시 폴더 자체, 그리고 앱을 시스템 트레이와 로그인 후에도 쓸 수 있게 할지 여부.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>청구일은 언제인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>무엇을 해지하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>무엇이 고장 났나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>무엇에 관한 것인가요?</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>이게 뭔가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>무엇이 잘못되었나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>가격은요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>글은 무엇에 관해 써야 하나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>이유는 무엇이었나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>적용되는 경우 같은 이름의 빠른 명령보다 우선합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>모델이 페이지를 읽기만 하는 것이 아니라 볼 수 있는지 여부입니다. 텍스트 인식은 스캔에서 글자를 베껴 옵니다 – 인쇄된 페이지에서는 잘 되지만 결과는 언제나 텍스트뿐입니다. 이미지 인식은 모델이 페이지 자체를 본다는 뜻입니다: 레이아웃, 표, 도장, 서명, 글자가 전혀 없는 사진까지. 이 기능이 없으면 사진은 인식된 텍스트로만 모델에 전달되고, 글자가 아닌 것은 모두 사라집니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>모델이 프로젝트가 아는 내용을 바탕으로 편지, 계약서, 블로그 글 같은 문서 전체를 써 줄 수 있는지 여부입니다. 템플릿을 고르고 질문 몇 개에 답하면 내 문서를 바탕으로 초안이 작성됩니다. 모든 모델이 할 수 있는 일은 아닙니다: 작은 모델은 표시한 한 구절을 고쳐 달라고 하면 흐름을 놓치고 편지를 반쯤만 돌려줍니다. 크기가 아니라 여기서 모델이 실제로 보여 준 결과로 판단합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>모델이 작성된 양식을 구조적으로 읽는지 여부입니다: 어느 칸에 어떤 내용이 인쇄나 손글씨로 적혀 있는지 읽어, 값이 텍스트 덩어리가 아니라 필드로 전달되게 합니다. 그림을 보는 것보다 어려운 일입니다 – 한쪽은 잘해도 다른 쪽은 틀릴 수 있습니다. 여기서는 숫자 하나하나가 중요하기 때문입니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>어느 청구서가 미납인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>어느 기관이나 회사인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>누구를 위해 쓰나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>누구에게 알리나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>청구서는 누구에게 보내나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>편지는 누구에게 보내나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>상대방은 누구인가요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>견적서는 누구에게 보내나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>누가 결석했나요?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>단어 수</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>작업 / 제목</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>“문서 작성”에 쓸 수는 있지만 불합격 결과가 더 자주 나옵니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>디버그 로그 쓰기(언어 모델의 모든 요청과 응답)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>X축</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>Y축</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>예/아니요</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>원본 이미지도 받습니다. 이미지 속 숫자 열은 위의 텍스트보다 신뢰도가 낮습니다 – 숫자와 식별자는 텍스트에서 가져오고, 이미지는 텍스트가 열어 둔 부분을 판단할 때만 쓰세요.

값을 절대 계산하지 마세요. 숫자를 하나하나 읽으세요. 확실하게 읽을 수 없는 것은 모두 null입니다 – 계산한 값은 절대 쓰지 않습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>언제든지 설정 › 고급에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>이미지 %1$d장을 받습니다. 첫 번째 이미지는 양식 전체를 보여 주며 레이아웃을 알려 줍니다. 이어지는 %2$d장은 같은 양식을 위에서 아래로, 조금씩 겹치게 가로로 자른 조각입니다 — 같은 내용을 선명하게 보여 줍니다. 모든 값은 조각에서 읽고, 전체 이미지는 그 값이 어느 행과 열에 속하는지 볼 때만 쓰세요. 두 조각이 겹치는 곳이라도 각 행은 한 번만 보고하세요.</translation>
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
        <translation>OCR로 이미지에서 읽은 텍스트를 다시 짜 맞추는 일을 합니다. 이미지와 인식된 텍스트가 주어집니다.

다음 네 가지를 하세요:
1. 줄바꿈에서 나뉜 단어를 이어 붙이세요(&quot;Fach-&quot; + &quot;semester&quot;는 &quot;Fachsemester&quot;가 됩니다).
2. 텍스트를 읽는 순서대로 정렬하세요: 제목과 그에 딸린 값은 함께 둡니다.
3. 표는 Markdown 표로 바꾸세요 – 레코드 하나당 한 행, 열 제목은 첫 행에.
4. 이미지가 분명히 다르게 보여 주는 부분만 고치세요.

모든 숫자, 이름, 날짜, 금액은 정확히 그대로 두세요. 지어내지도, 덧붙이지도, 빠뜨리지도 마세요. 텍스트만으로 답하세요 – 설명도 머리말도 없이.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>이미지의 텍스트를 읽습니다. 이미지에 있는 텍스트를 정확히 그대로 돌려주세요 – 표는 Markdown으로, 읽는 순서대로. 아무것도 지어내지 마세요. 읽을 수 없는 부분은 [판독 불가]라고 쓰세요. 텍스트만으로 답하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>산술 오류</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>버스 오류</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>확인 필요</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>기한</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>기기가 조건을 충족하지 않음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>예: 1,200 € 공급가액</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>예: 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>예: 청구서</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>예: 헬스장, 전기, 보험</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>예: 2025년 난방비 정산서, 거절된 신청</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>예: 침실 난방이 계속 차가움</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>예: 아픔, 집안 행사</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>예: 분할 납부, 할인 요금, 연장</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>예: 전기 요금 청구서에 대한 이의</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>예: IT 부서가 없는 소상공인</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>예: 오늘</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>예: 웹사이트 개편, 워크숍 3회</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>종료 토큰</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>차량 한 대에 관한 모든 것 – 정비소 청구서, 검사 보고서, 등록, 보험, 구매와 판매, 연료와 주차</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>사건 번호 또는 청구서 번호</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>모든 파일에</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>양식: 빠듯함</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>양식에 적합</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>한 사람의 건강 기록 – 의사 소견서, 검사 결과, 검사실 보고서, 처방전, 의원·병원·약국의 청구서</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>잘못된 명령어</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>14일 후</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>강제 종료됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>“가능한 가장 빠른 날짜로”라면 비워 두기</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>%@(으)로 로드됨</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>개월</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>개월</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>날짜 없음</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>글쓰기에 부적합</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>기재 없음</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>LM Studio에서 켠 경우에만</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>이미지가 첨부된 경우에만</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>이미지가 첨부된 경우에만 – 이미지가 없으면 질문 없이 보낸 첨부 파일이 같은 일을 합니다</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>또는 며칠 동안</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>사업체나 가정의 영수증과 청구서 – 구매, 서비스, 구독, 수수료</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>반복 루프</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>답장</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>세그멘테이션 오류</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>시그널 %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>종료됨</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>토큰 한도</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>주</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>주</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>글쓰기: 빠듯함</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>xdg-email을 찾을 수 없습니다. xdg-utils를 설치하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>xdg-email을 시작할 수 없습니다: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>xdg-email이 상태 %d(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>xdg-email이 신호 %d에 의해 종료되었습니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>“%1$@”을(를) 이미지 지원과 함께 불러올 수 없습니다: %2$@ – 텍스트 전용으로 시도합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>“%1$@”은(는) 비전 모델로 등록되어 있지만 이미지 지원 없이 로드되었습니다: %2$@ – 텍스트만 사용했습니다. 설정에서 다른 비전 모델을 고르면 해결됩니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>“%@”을(를) 이미지 지원과 함께 불러올 수 없습니다 – 텍스트 전용으로 시도합니다.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>“%@”이(가) 이미지를 받아들이지 않았습니다: 입력 프로세서가 이미지를 버려 텍스트만 사용했습니다. 설정에서 이미지를 지원하는(비전) 다른 모델을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>텍스트에 “%@”이(가) 없음</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>텍스트에서 “%@”을(를) 찾음</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ 연결 성공. 응답: %@</translation>
    </message>
</context>
</TS>
