<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>«%@» é atualmente o tipo alternativo e vai perder essa função.</translation>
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
        <translation>## Destinatário
Professor responsável e turma.
## Ausência
Quem, em que dia ou dias, e o motivo numa frase curta.
Sem detalhes médicos – a escola não precisa deles.
## Matéria perdida
Uma frase dizendo que será recuperada.
## Encerramento
Despedida com o nome do responsável.</translation>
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
        <translation>## Título
Concreto, sem isca.
## Abertura
Duas ou três frases: o que o leitor ganha com isso.
## Corpo
De duas a quatro seções com seus próprios subtítulos.
## Exemplo
Um exemplo real – vale mais que três explicações.
## Encerramento
O que fazer com isso agora.</translation>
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
        <translation>## Referência
Qual fatura, qual data, qual valor.
## Situação
O que vencia e quando, e que continua em aberto.
## Pedido
Novo prazo, conta, o que acontece depois que ele passar.
## Encerramento
Cordial, sem ameaças – e a observação caso o pagamento tenha se cruzado com esta carta.</translation>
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
        <translation>## Emitente e destinatário
Quem fatura para quem, com endereço.
## Número e data da fatura
Número, data da fatura, período do serviço.
## Itens
Uma linha por item: descrição, quantidade, preço unitário, total.
## Total
Líquido, impostos, bruto.
## Pagamento
Prazo de pagamento, conta, referência.</translation>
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
        <translation>## Assunto
Uma linha dizendo do que se trata.
## Abertura
Saudação e o motivo da carta.
## Corpo
O assunto em si, uma ideia por parágrafo.
## Pedido
O que deve acontecer, e até quando.
## Encerramento
Despedida e anexos.</translation>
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
        <translation>## Assunto
O que está sendo solicitado, com número de referência, se houver.
## Requerimento
Uma frase: o que é solicitado, a partir de quando.
## Motivo
Por quê – os fatos que importam para a decisão.
## Anexos
O que segue anexo como comprovante.
## Encerramento
Despedida e pedido de resposta por escrito.</translation>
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
        <translation>## Assunto
O que está sendo cancelado, com número do contrato ou de cliente.
## Cancelamento
Uma frase: o contrato é cancelado, a partir de que data.
## Data
A data em que deve terminar – e, na falta dela, &quot;na próxima data possível&quot;.
## Confirmação
Pedir confirmação por escrito com a data de término.
## Encerramento
Despedida, e o que acontece com os débitos automáticos.</translation>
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
        <translation>## Assunto
O que está sendo oferecido, numa frase.
## Escopo
O que está incluído – e o que não está.
## Preço
Itens com preços, líquido e bruto.
## Cronograma
Quando começa, quanto tempo leva.
## Validade
Por quanto tempo o orçamento vale, o que vem a seguir.</translation>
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
        <translation>## Assunto
Qual decisão ou conta, com sua referência e data.
## Contestação
Uma frase: apresenta-se contestação, dentro do prazo.
## Fundamentos
O que está errado, ponto por ponto – fatos, não irritação.
## Pedido
O que deve acontecer em vez disso.
## Encerramento
Pedir confirmação de recebimento; citar os anexos.</translation>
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
        <translation>## Assunto
Qual imóvel, qual defeito.
## O defeito
O que exatamente, em que cômodo, desde quando – e o que ele impede.
## Pedido
Reparo, com uma data até a qual deve estar feito.
## Acesso
Quando alguém pode entrar.
## Encerramento
Despedida; citar as fotos como anexos.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%1$@ de %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>%1$d ficheiro(s) processado(s), %2$d com erros. Consulte o registo para ver os detalhes.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%1$d de %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%1$d de %2$d, %3$d com falha</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>%1$d fotogramas de vídeo – acima de %2$d, a memória e o tempo aumentam bastante; reduza «frames» se este computador tiver dificuldades.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>%1$lld ficheiros em «%2$@» (incluindo subpastas) vão ser renomeados e etiquetados. Isto não se anula facilmente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>%1$lld ficheiros em «%2$@» vão ser renomeados e etiquetados. Isto não se anula facilmente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>%@ calculado</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@ não é um tipo de arquivo que o Quillmark lê – ignorado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>O %@ precisa de acesso de escrita a esta pasta para mudar o nome do ficheiro. Confirme com «Abrir».</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>%d ficheiro(s) com nome atribuído. E agora fazer-lhes perguntas? O Corvellan transforma-os numa base de conhecimento pesquisável com chat – tudo localmente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>A processar %d ficheiro(s)…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>%d ficheiro(s) recebido(s) através do gestor de ficheiros.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>%d ficheiros foram processados com êxito.</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>%d modelo(s) encontrado(s).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld linhas</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ Palavra-chave</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ Etiqueta</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>1 ficheiro foi processado com êxito.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. Largue os ficheiros</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. A IA lê-os</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. Os ficheiros ficam organizados</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>Não é possível guardar uma cópia do ficheiro de definições danificado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>Um tipo de documento só é reconhecido pelas suas palavras-chave: a app compara-as com o tipo de documento indicado pelo modelo de linguagem. É necessária pelo menos uma — sem palavra-chave, o tipo nunca é reconhecido.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>Cem faturas, uma tabela.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>Cem faturas, uma tabela. Os campos de cada fatura em colunas, somas e exportação para Excel.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>Uma base de conhecimento com chat: faça perguntas aos seus documentos e obtenha respostas com fontes – tudo no seu computador.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>Uma interface HTTP local para FileMaker, scripts e automatizações.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>Um comando rápido é uma instrução guardada. Escreva /nome no chat, opcionalmente seguido de uma pergunta: a instrução vai para o modelo como parte adicional do prompt, a pergunta é o que a pesquisa procura. Sem pergunta, a própria instrução é a pergunta.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>Um comando rápido é uma instrução guardada. Escreva /nome no chat, opcionalmente seguido de uma pergunta: a instrução vai para o modelo como parte adicional do prompt, a pergunta é o que a pesquisa procura. Sem pergunta, a própria instrução é a pergunta. O comando rápido de uma base de conhecimento com o mesmo nome prevalece sobre um global. Ação integrada, não um comando rápido: /compact condensa a conversa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>Uma pasta de digitalização: os ficheiros que aparecem nesta pasta são renomeados e etiquetados automaticamente – ideal como pasta de destino de um digitalizador de documentos. Os ficheiros que já estão na pasta quando a escolhe não são alterados; as subpastas só se as incluir. O processamento espera até um ficheiro estar totalmente escrito. Os ficheiros que chegam com a app fechada são tratados na próxima vez que for aberta – ative o arranque ao iniciar sessão para que a pasta esteja sempre monitorizada enquanto tiver sessão iniciada.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>Não foi possível estabelecer uma ligação segura ao servidor.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>Modelo de IA «%1$@» totalmente carregado (%2$.0f s).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>Chave de API (opcional)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>Pedido de API enviado para %1$@ (modelo: %2$@)…</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>Resposta de API recebida (%d carateres).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API: %d código(s) de barras/QR reconhecido(s) no documento.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API: %d código(s) de barras/QR reconhecido(s) na imagem.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API: tipo de documento «%@» indicado por quem chamou – análise de nomeação ignorada.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API: sem texto pesquisável – reconhecimento de texto (OCR) iniciado…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API: reconhecimento de texto concluído (%d carateres reconhecidos).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API: o modelo não respondeu – texto e códigos de barras devolvidos sem nome nem tipo: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API: o modelo não respondeu – texto, códigos de barras e metadados devolvidos sem nome nem descrição: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>Acerca do %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>Acerca do Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>Mais ou menos quantas palavras?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>Não foi possível ativar o acesso a «%@».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>Acesso a «%@» concedido e guardado para as próximas vezes.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>É necessário acesso à pasta «%@» – a mostrar o seletor…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>Adicionar tipo de documento</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>Adicionar campo</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>Adicionar um campo a este grupo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>Adicionar comando rápido</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>Adicionada a cada ficheiro que o Quillmark processa, seja qual for o tipo de documento – por exemplo, para os encontrar todos no gestor de ficheiros. Separe várias etiquetas com vírgulas. As etiquetas que um ficheiro já tem mantêm-se; deixe vazio para nenhuma.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>Adicionados a cada pedido a este fornecedor. A app define ela própria o modelo, as mensagens e o streaming – estes não podem ser substituídos.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>Análise avançada de imagens e documentos</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>Contra o quê</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>Agregação</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>Todos os tipos de documento do ficheiro coincidem com os seus – nada a importar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>Permitir acesso</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>Permitir outros fornecedores como alternativa</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>Já está neste computador – partilhado com o Corvellan, o Tarnwick e o Pellbrook. Não é preciso transferir.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>Decide também qual destes tipos de documento corresponde à imagem e põe o seu nome em &quot;documentType&quot; – ou null se nenhum corresponder: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>Descreve também o que se vê na imagem, três vezes: &quot;descriptionShort&quot; numa frase (adequada como texto alternativo), &quot;description&quot; em duas a três frases, &quot;descriptionLong&quot; em pormenor num parágrafo.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>Guardar também os dados extraídos num ficheiro à parte (o chamado ficheiro complementar)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>Monitorizar também cada pasta dentro da pasta monitorizada. Os ficheiros que já estão nas subpastas quando ativa esta opção não são alterados. Com uma pasta de destino, os ficheiros processados mantêm lá a sua subpasta.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>Prompt de análise para documentos PDF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>Responde em JSON: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>Responder a perguntas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>Requerimento</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>Aplica-se quando nenhuma palavra-chave de outro tipo de documento corresponde. Desativado em todos por predefinição.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>Solicitação</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>Constam valor líquido, impostos e bruto, e a conta fecha?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>Há saudação e despedida?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>Constam o nome da criança e a turma?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>Conforme configurado, não são criados [ficheiros complementares](quillmark:sidecar).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>A partir de quando deve terminar?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>Pedir detalhes</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>Pergunte aos seus documentos. Respostas com fontes, sem nuvem.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>Pergunte aos seus documentos: uma base de conhecimento com chat e respostas com fontes – no seu computador.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>Público</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>O melhor equilíbrio entre qualidade e velocidade, tanto para documentos como para fotografias</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>A melhor qualidade de texto sem suporte de imagens – uma escolha sólida para PDF e digitalizações</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>Post de blog</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>Integrados na app – sempre disponíveis, nada a adicionar:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>Até quando a contestação precisa ser entregue?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>Até quando deve estar consertado?</translation>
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
        <translation>Metadados da câmara da imagem:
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>Cancelar até</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>Cancelamento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>A verificação falhou: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>Verificação pendente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>Verificação: o rascunho foi encurtado para %d carateres para o modelo.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>Verificação: o modelo não devolveu JSON legível.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>Criança</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>Escolher pasta de destino…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>Escolha um eixo X e pelo menos um valor para o eixo Y.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>Escolha pelo menos uma dimensão de linhas.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>Escolha a pasta com os ficheiros do modelo MLX (config.json, pesos, tokenizador).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>Escolha a pasta para os ficheiros processados</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>Escolha a pasta a monitorizar</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>Escolha a sua IA</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>Na nuvem, requer uma chave de API</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>Campos comuns</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>Redigir documentos</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>Condensar a conversa até agora (/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>Condensar a conversa até agora num único resumo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>Condensa a conversa até agora num único resumo, para que conversas longas continuem a caber na janela de contexto. As mensagens fixadas ficam como estão.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>Configurada</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>Confirmar o recebimento brevemente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>Confirme o recebimento em duas ou três frases e anuncie em breve uma resposta de mérito.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>Teste de ligação cancelado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>O teste de ligação falhou: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>Teste de ligação iniciado…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>Teste de ligação bem-sucedido.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>Contactar o programador…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>Janela de contexto (tokens)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>Continuar com os ficheiros que ainda estavam pendentes</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>Fim do contrato</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>Número do contrato</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>Prestador</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>Copiar tabela</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>O Corvellan também pode monitorizar o arquivo: os documentos entram logo na base de conhecimento e podem ser consultados.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>Custa um pedido ao modelo por imagem e demora bastante mais. Se a versão do modelo se afastar demasiado do texto reconhecido, é descartada: mais vale um texto tosco do que um inventado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>Não foi possível alterar o arranque ao iniciar sessão: %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>Não foi possível ligar ao servidor.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>Não foi possível mover «%1$@» para a pasta de destino: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>Não foi possível pedir a autorização de notificações: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>Criar uma estrutura</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>Indisponível de momento.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>N.º de cliente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>N.º de cliente</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>Prazo definido</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>Recusar educadamente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>Recuse o pedido educadamente, dê um motivo breve e, se possível, ofereça uma alternativa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>Predefinição — disponível de imediato, no dispositivo, sem transferência. Otimizado para documentos de texto e PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>Defeito</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>Comunicação de defeito</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>Eliminar tipo de documento</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>Eliminar do disco o modelo transferido «%1»?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>Eliminar este comando rápido</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>Prazo de entrega</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>Extração de detalhes concluída (%d campos).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>A extração de detalhes falhou: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>Extração de detalhes iniciada (%@)…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>Desenvolvido pela Veltane GmbH</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>Diagnóstico para resolver problemas: o registo de depuração regista cada pedido ao modelo de linguagem, e os relatórios de falhas só chegam à Veltane se o permitir. Nada aqui altera a forma como os documentos são processados.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>Campos diferentes – ler novamente</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>Difere em: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>Acesso direto sem OpenRouter, através da interface compatível com OpenAI da Anthropic. Crie a chave em %@ – a utilização é faturada pela Anthropic.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>Acesso direto sem OpenRouter. Crie a chave em %@ – a utilização é faturada pela OpenAI.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>Descartar as minhas alterações</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>Não se comprometa ainda – faça perguntas precisas sobre os detalhes que ainda faltam.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>Nomeação de documentos</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>Tipos de documento</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>Tipos de documento: reconhecimento, etiquetas e extração de detalhes</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>Tipos de documento exportados: %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>Tipos de documento importados: %1$d novos, %2$d substituídos, %3$d inalterados, %4$d ignorados.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>Os tipos de documento transformam o que o modelo de linguagem reconhece nas suas regras: as palavras-chave que identificam um tipo, as etiquetas do gestor de ficheiros que recebe e os campos extraídos dele. Cada ficheiro largado ou monitorizado passa por esta lista. A lista é partilhada com o Corvellan e o Tarnwick neste computador.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>Tipos de documento: o ficheiro ilegível %1$@ foi guardado como %2$@ antes de ser substituído.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>Tipos de documento: não foi possível copiar o ficheiro ilegível %@, que não foi substituído.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>Tipos de documento: não foi possível copiar a lista guardada ilegível, que não foi substituída.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>Tipos de documento: a lista guardada ilegível foi guardada como %@ antes de ser substituída.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>Diz o que deve acontecer em vez disso?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>Diz o que deve acontecer com o débito automático?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>Diz quando alguém pode entrar?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>Fica curto, sem detalhes médicos?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>O final diz o que o leitor deve fazer ou levar consigo?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>A fatura tem número?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>O início diz do que trata o texto, nas três primeiras frases?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>O tom continua objetivo, sem ameaças?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>O tom continua objetivo?</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>Não enviar</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>Transferir agora o modelo «%1» do Hugging Face?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>Transferir agora</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>Tamanho da transferência: %1. O modelo é guardado localmente e funciona inteiramente neste computador.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>Transfira este modelo para o utilizar</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>Modelos transferidos movidos para a pasta de modelos partilhada – outras apps da Veltane podem usá-los a partir daí sem os transferir novamente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>A transferir o modelo local «%@»…</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>A transferência do modelo local falhou: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>Redige um e-mail de resposta cortês com base na resposta, no idioma da pergunta. Curto e formal, sem linha de assunto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>Arraste PDF ou imagens para a janela, ou largue-os no ícone da barra de tarefas.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>Arraste ficheiros ou pastas para aqui</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>Largue os documentos – a app trata do resto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>Não foi possível ler o item largado como ficheiro.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>Vencido desde</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>Vence hoje</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>Cada ficheiro recebe um nome com sentido e etiquetas no gestor de ficheiros – pronto a arquivar.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>Editar tipo de documento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>Editar projeto</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>Editar tipo de documento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>Data de término</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>Erro com %1$@: %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>Avaliar recibos</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>Todos os ficheiros da pasta monitorizada já foram processados ou estão prestes a ser.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>Exemplos – adicionar com um clique:</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>Exportar tipos de documento…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>Parâmetros adicionais</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>Parâmetros adicionais (JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>Os parâmetros adicionais não podem ser usados: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>Extração</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>A extração lê, de cada documento correspondente, os campos definidos para este tipo de documento. O Quillmark escreve o resultado no ficheiro complementar (JSON ou CSV) junto ao documento – escolha o formato na página Arquivo. Sem ficheiro complementar, a extração não é feita.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>Alternativo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>Honorários</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>Obter do servidor os modelos disponíveis</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>A obter os modelos disponíveis: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>A obter os modelos…</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>Campos (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>Os campos de cem recibos numa tabela, somas, Excel: o Corvellan lê-os por si.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>Os campos de cada fatura em colunas, somas e exportação para Excel.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>Ficheiro detetado: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>O nome do ficheiro não é UTF-8 válido – ignorado: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>Ficheiro renomeado para: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>O nome do ficheiro já está correto: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>Os ficheiros que já estavam na pasta não são alterados.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>Não foi possível aplicar as etiquetas: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>Etiquetas aplicadas (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>Concluir e abrir as definições…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>Imóvel</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>O acesso à pasta «%@» foi recusado ou cancelado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>Pasta detetada – %d ficheiro(s) suportado(s) encontrado(s) de forma recursiva.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>A monitorização de pastas está desativada</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>Formulário (sem tipo de documento)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>Formulário dividido em %1$d faixas (%2$d × %3$d píxeis).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>A partir de quando</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>A partir de quando deve valer?</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>Modelo genérico</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>Conhecer o Corvellan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>Fundamentos</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>Pedir ao modelo que releia o texto reconhecido</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>Ocultar registo</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>A melhor qualidade desta lista – precisa de mais memória e é o mais lento a responder</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>Indicação (opcional)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>Indicação para o modelo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>Token do Hugging Face (opcional)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>Se o Quillmark falhar ou bloquear, é enviado no arranque seguinte um relatório técnico (pilhas de chamadas e informações do sistema – nunca o conteúdo dos documentos). Pode alterar isto a qualquer momento em Definições › Avançado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>Se um anexo é mencionado, ele é identificado?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>Se a app falhar ou bloquear, é enviado à Veltane no arranque seguinte um relatório técnico de diagnóstico (pilhas de chamadas e informações do sistema – nunca o conteúdo dos documentos). Isto ajuda-nos a corrigir problemas mais depressa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>Se a app falhar, é enviado à Veltane no arranque seguinte um relatório técnico de diagnóstico (pilhas de chamadas e informações do sistema – nunca o conteúdo dos documentos). Isto ajuda-nos a corrigir problemas mais depressa.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>Não foi possível converter a imagem para envio – é enviado apenas o texto OCR.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>A imagem está a ser enviada ao modelo de linguagem em Base64 (modo multimodal).</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>Reconhecimento de imagens</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>Importar tipos de documento</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>Importar tipos de documento…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>Além disso, são criados [ficheiros complementares](quillmark:sidecar) CSV com os dados extraídos.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>Além disso, são criados [ficheiros complementares](quillmark:sidecar) JSON com os dados extraídos.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>Voltar a incluir no contexto</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>Incluir subpastas</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>Inserir modelo</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>Insira um modelo, escreva um prompt com uma estrutura JSON ou crie uma – os campos aparecem depois aqui.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>Instrução para o modelo, p. ex. «Cria uma lista de tarefas a partir dos pontos em aberto. Responde com uma lista numerada.»</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>A verificação de integridade falhou: o PDF gerado por OCR difere do original no número de páginas ou no tamanho. O ficheiro original mantém-se inalterado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>Verificação de integridade: a página %1$d difere (original %2$d×%3$d, resultado %4$d×%5$d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>Chave de API inválida (HTTP 401).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>Data da fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>N.º da fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>Data da fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>N.º da fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>Número da fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>Há uma conta bancária ou forma de pagamento?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>Há uma data para o reparo?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>Há uma data de entrega ou de início?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>O novo prazo é uma data concreta?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>Há um prazo de pagamento – uma data ou um número de dias?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>Há um número de referência, se existir?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>Há uma data de validade?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>Pede-se uma confirmação por escrito?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>Há uma data de término – ou “na próxima data possível”?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>Cada anexo é identificado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>Cada fundamento é um fato verificável, não uma opinião?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>Cada dia de falta é indicado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>Diz a partir de quando deve valer?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>Diz desde quando o defeito existe?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>Dá para ver o que NÃO está incluído?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>Consta o número do contrato ou de cliente?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>O prazo é indicado, e ainda está sendo cumprido?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>A decisão é identificada pela referência e pela data?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>A fatura original é citada com número e data?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>O valor em aberto é indicado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>O preço está claro, e dá para ver se é líquido ou bruto?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>O pedido cabe numa frase clara?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>O pedido ou a pergunta está claro, numa frase?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>O cômodo ou a parte do imóvel é indicado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>O período do serviço é indicado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>O texto é dividido por subtítulos?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>Há um título?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>Há uma linha de assunto?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>Emitente</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>Pode ser transferido novamente a qualquer momento.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>Pode ser transferido novamente a qualquer momento. A pasta de modelos é partilhada com outras apps da Veltane neste computador – também essas ficam sem o modelo.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>JSON no prompt</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>Continuar na área de notificação quando a janela é fechada (sem entrada na barra de tarefas)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>Manter este computador acordado enquanto o Quillmark estiver em execução</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>Natureza</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>Nome da base de conhecimento</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>Origem do modelo de linguagem</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>Modelo de linguagem</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>Última verificação: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>Último dia para cancelar</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>Abrir o Quillmark ao iniciar sessão</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>Deixe vazio para a detetar automaticamente: pedida ao fornecedor quando possível, senão retirada de uma tabela de modelos conhecidos, senão 8192.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>Licença: GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>Lista cada prazo, prazo de aviso prévio e data de vencimento mencionados, cada um com o documento de onde vem, ordenados por data.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>Lista de grupos</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>Lista de textos</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>A carregar o modelo de IA «%@» na memória (primeira utilização após o arranque) – isto pode demorar até um minuto…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>A carregar o modelo de IA – primeira utilização após o arranque…</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>Modelo local (no dispositivo)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>Modelo local «%@» pronto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>Prompt do modelo local: %d tokens de texto (tokens de imagem não contados aqui).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>Prompt do modelo local: %d tokens.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>Resposta do modelo local: %1$d tokens (parado por: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>Modelo local: até %1$d tokens para a resposta (%2$d usados pelo prompt).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>Modelo local: vídeo de %1$.1f s, %2$d fotograma(s) em %3$d clip(s).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>Registo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>Assunto em questão</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>Medicação</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>ID do modelo ou termo de pesquisa</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>Origem do modelo</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>Transferência do modelo cancelada. As partes já transferidas são reutilizadas na próxima tentativa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>O nome do modelo e outras opções podem ser configurados nas definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>O modelo releu o texto: %1$@ (%2$.0f %% do texto reconhecido mantido).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>Não foi possível obter os modelos: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>Mais IA local</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>Mais opções (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>Modelos MLX mais transferidos no Hugging Face</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>Mover para aqui os ficheiros processados</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>Mover ou remover</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>Mover os ficheiros processados para: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>Mover para grupo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>«%1$@» movido para «%2$@».</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>Tem de ser um objeto JSON, p. ex. {&quot;top_p&quot;: 0.9}.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>O meu primeiro projeto</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>Dá nome, etiqueta e arquiva documentos com um modelo de linguagem</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>Requer o interruptor acima – sem a imagem, o modelo não tem com que comparar.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>Sem texto nem dados de imagem – ficheiro inalterado. Sugestão: ative o modo multimodal nas definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>Nunca verificado</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>Nunca reconhecido: sem palavras-chave</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>Nova conversa</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>Novo tipo de documento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>Novo conjunto de campos</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>Nova base de conhecimento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>Novo prazo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>Próxima consulta</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>Próximo vencimento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>Nenhuma chave de API de %@ definida. Verifique as definições.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>Sem extração</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>Nenhuma chave de API do OpenRouter definida. Verifique as definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>Sem cor (padrão)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>Nenhuma data de documento reconhecida – nome de ficheiro criado sem data.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>Nenhum excerto correspondeu suficientemente à pergunta – os documentos podem não a abordar. Se as correspondências forem filtradas com demasiado rigor, reduza a semelhança mínima em Definições → Pesquisa.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>Não há ficheiros existentes a processar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>Ainda não foram lidos campos – clique primeiro em “Ler campos”.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>Nenhuma pasta selecionada</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>Nenhuma pasta de modelo local selecionada. Escolha uma nas definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>Sem correspondência</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>Nenhum campo correspondente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>Nenhum modelo desta lista tem todas as propriedades selecionadas. Retire um filtro – ou procure em «Personalizado» um modelo do Hugging Face.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>Ainda não há comandos rápidos.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>Não há documentos legíveis para uma proposta.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>Não foi encontrado texto legível no documento.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>Não foi encontrado texto pesquisável – reconhecimento de texto (OCR) iniciado…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>Não há nenhum cofre de segredos disponível: o token é guardado apenas nesta sessão.</translation>
    </message>
    <message>
        <source>No supported files (PDF/images) found in the selection.</source>
        <translation type="vanished">Não foram encontrados ficheiros suportados (PDF/imagens) na seleção.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>Nenhum arquivo compatível encontrado na seleção. O Quillmark lê PDFs, imagens, texto simples e Markdown, Word (docx), texto OpenDocument (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) e arquivos do Pages, Numbers e Keynote.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>Sem texto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>Não foi possível extrair texto.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>Não foi reconhecido texto na imagem.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>Não restam marcadores por preencher</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>Não encontrado – ignorado: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>Fora do contexto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>Ainda não lido</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>Não guardado: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>Não suportado neste computador.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>JSON inválido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>Justificativa para a escola</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>O Quillmark não transfere nem instala nada: obtenha a nova versão na respetiva página.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>Nada é instalado sem o seu consentimento. O Quillmark limita-se a avisar de uma nova versão; é o utilizador que a transfere da respetiva página.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>Prazo de pré-aviso</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>Compreensão de imagens bem melhor do que os modelos de 7B – precisa de mais memória e tempo</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>Não foi possível mostrar a notificação: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>Reconhecimento de texto concluído (%d carateres reconhecidos).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>Reconhecimento de texto concluído – PDF pesquisável guardado (%d carateres reconhecidos).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>OCR página %1$d/%2$d: %3$d bloco(s) de texto reconhecido(s).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>Reconhecimento de texto (OCR) iniciado para a imagem: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>Texto reconhecido por OCR na imagem:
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
        <translation>Contestação</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>As cópias de segurança antigas na pasta Backups ainda contêm estes dados sem encriptação. Elimine-as se os dados só puderem existir no cofre.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>Versão mais antiga – ler novamente</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama ou LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>Em que dia ou dias?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>As opções no dispositivo funcionam inteiramente neste computador — nada sai do seu computador.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>Ative apenas se o modelo configurado for multimodal (p. ex. llava, gpt-4o, llama-3.2-vision). Caso contrário, só é enviado o texto reconhecido por OCR.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>Só é necessário para modelos que exigem uma conta do Hugging Face. O token fica neste computador e só é enviado para %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>Abrir a página de transferência</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>Abrir o Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>Valor em aberto</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>Opcional. Estas etiquetas são aplicadas ao ficheiro, onde o gestor de ficheiros as mostra, logo que este tipo é reconhecido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>N.º da encomenda</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>Caso contrário, continua até %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>Substituir pela sua versão ou descartar as suas alterações? A outra versão já está na lista.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>Imagem própria…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>O PDF já contém texto pesquisável (%d carateres).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>O PDF não contém texto reconhecível – ficheiro inalterado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — ou largue no ícone da barra de tarefas</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>Pausar a monitorização da pasta</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>Lembrete de pagamento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>Condições de pagamento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>Fixar no contexto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>Fixado – sempre no contexto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>Processar</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>Processar %lld ficheiros existentes?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>Processar ficheiros existentes…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>Os ficheiros processados ficam na pasta monitorizada</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>A processar ficheiros…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>Processamento interrompido pelo utilizador – %d ficheiro(s) ainda pendente(s). «Retomar» continua.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>Processamento interrompido pelo utilizador.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>Nome do projeto</translation>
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
        <translation>Propor uma reunião</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>Prestador</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>Fornecedores (apenas)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>Pergunta e resposta</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>Comandos rápidos</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>Comandos rápidos (todas as bases de conhecimento)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>Comandos rápidos desta base de conhecimento</translation>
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
        <translation>O Quillmark %1$@ está disponível – tem a %2$@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>Ajuda do Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>O Quillmark terminou duas vezes seguidas enquanto trabalhava em %@ – o ficheiro foi posto de parte e não volta à fila. Para tentar de novo, altere-o ou entregue-o novamente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>O Quillmark está atualizado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>O Quillmark dá nome aos seus documentos com IA: reconhece o tipo de documento, sugere nomes de ficheiro com sentido, aplica etiquetas e pode escrever os dados extraídos junto ao ficheiro. Gratuito, e pode funcionar inteiramente no seu computador.</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>O Quillmark dá nome aos seus ficheiros. O Corvellan compreende-os.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>O Quillmark dá nome, etiqueta e arquiva os seus documentos – gratuitamente e sem limites. Há três coisas que deixa ao irmão mais velho:</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>O Quillmark precisa de um modelo de linguagem para dar nome aos seus ficheiros – o modelo local recomendado funciona neste computador após uma única transferência. Pode mudar de modelo mais tarde nas definições.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>Quillmark iniciado. Ficheiro de registo: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>O Quillmark continua gratuito. O Corvellan é o irmão mais velho para quem quer interrogar, avaliar e ligar os seus documentos.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>Sair do Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>A sair com um modelo local carregado – a desmontagem do modelo é ignorada.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>Campos pouco usados (%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>A releitura com o modelo falhou: %@ – é usado o texto reconhecido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>Ler o formulário anexado como tabela – opcionalmente com um tipo de documento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>Lê esta imagem.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>Leitura de formulários</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>Lê um formulário ou uma foto anexados como tabela em vez de responder a uma pergunta. «/extract Fatura» lê-o segundo um tipo de documento com esse nome.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>Lê formulários manuscritos, mas troca dígitos com frequência. Um modelo de visão maior é claramente melhor aqui.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>Pronto – funciona inteiramente neste computador, sem transferência.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>Recibos</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>Foi recebida uma resposta vazia ou inesperada do modelo de linguagem.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>Palavras-chave de reconhecimento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>Texto reconhecido:
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>Regista palavra a palavra em debug.log cada pedido ao modelo de linguagem e cada resposta. Pode conter o conteúdo dos documentos – ative apenas para resolver problemas.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>Remover do disco o modelo transferido</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>Remover campo</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>Modelo transferido «%@» removido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>Falha ao mudar o nome (%@) – a pedir acesso à pasta…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>Reparo até</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>Substituir o prompt de extração atual por este modelo?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>Rascunho de resposta aberto no seu programa de e-mail – revise e envie por lá.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>Responder positivamente (formal)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>Responder positivamente (informal)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>Responda positivamente e aceite o pedido. Tratamento formal, cordial e completo.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>Responda positivamente e aceite o pedido. Tratamento informal e pessoal, cordial e completo.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>Repor o prompt no texto predefinido?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>A resposta com imagem estava mal formada – nova tentativa apenas com o texto OCR.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>Retomar (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>Retomar a monitorização da pasta</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>A retomar – %d ficheiro(s) em falta.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>Pergunta de pesquisa reformulada</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>O mesmo modelo, os mesmos tipos de documento, nada para configurar duas vezes.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>Guarda um pequeno ficheiro complementar junto a cada documento processado por arrastar e largar – mesmo nome, extensão diferente (p. ex. &quot;Fatura.pdf&quot; → &quot;Fatura.json&quot;). Contém tudo o que a IA extraiu: tipo de documento, etiquetas, códigos de barras, campos de extração e o texto reconhecido. O documento em si fica intacto, e os ficheiros existentes nunca são substituídos.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>Pesquisar campos</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>Pesquisar…</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>Ver o Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>Selecionar modelo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>Selecione primeiro uma passagem.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>Selecionar este modelo</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>Enviar relatórios de falhas à Veltane</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>Enviar relatórios de falhas à Veltane?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>Enviar imagens em Base64 diretamente ao modelo de linguagem</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>Enviado com cada pedido:</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>Servir outras apps</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>URL do servidor</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>Erro do servidor (HTTP %1$d): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>Não foi possível guardar as definições: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>Assistente de configuração…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>Tipos de documento partilhados: %1$d tipo(s) encontrado(s), %2$d próprio(s) desta app adicionado(s).</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>Tipos de documento partilhados: ficheiro criado com %d tipo(s) desta app.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>Tipos de documento partilhados: não foi possível escrever o ficheiro %@; os tipos desta app serão juntados no próximo arranque.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>Tipos de documento partilhados: o contentor do grupo não está disponível – esta app mantém os seus próprios tipos.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>Mostrar registo de depuração</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>Mostrar ficheiro de registo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>Mostrar ícone na área de notificação</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>Mostrar registo</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>Mostrar notificação ao terminar</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>Mostra uma notificação no ambiente de trabalho quando todos os ficheiros largados tiverem sido processados.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>Não foi possível guardar o ficheiro complementar: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>Ficheiro complementar guardado: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>Desde quando</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>Desde quando está assim?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>A prevenção da suspensão não está disponível: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>Prevenção da suspensão desativada – este computador pode voltar a suspender.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>Prevenção da suspensão ativada – este computador mantém-se acordado enquanto o Quillmark estiver em execução.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>O mais pequeno e rápido – bom para documentos curtos e bem estruturados</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>Especialidade</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>Barras empilhadas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>Começar a usar o Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>Ainda no texto: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>Parar o processamento</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>Interrompido pelo utilizador: %@ – o ficheiro fica na fila.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>Sugira uma ligação ou reunião curta para discutir o assunto e ofereça dois horários.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>Resume os documentos relevantes em cinco tópicos. Indica a fonte de cada ponto.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>Resumo da conversa anterior – substitui as mensagens mais antigas no prompt</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>Modelo do sistema (no dispositivo)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>Prompt do modelo do sistema (no dispositivo): %d tokens.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>Etiqueta para cada ficheiro processado</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tags could not be set: %@</source>
        <translation type="vanished">Não foi possível aplicar as etiquetas: %@</translation>
    </message>
    <message>
        <source>Tags set (%1$@): %2$@</source>
        <translation type="vanished">Etiquetas aplicadas (%1$@): %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>Retirar do contexto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>Duração</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>Data de rescisão</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>Testar a ligação ao modelo de IA</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>A testar…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>Texto extraído de %1$@ (%2$d carateres).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>Ficheiro de texto lido (%d carateres).</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>O reconhecimento de texto não pode iniciar: os dados linguísticos dos idiomas do documento estão em falta ou danificados.</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>O reconhecimento de texto falhou.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>O reconhecimento de texto não encontrou nada – o modelo leu a imagem sozinho (não verificado).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>Texto truncado para %d carateres para o pedido ao modelo de linguagem.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>A chave de API só é necessária se «Require API key» estiver ativado nas definições do servidor do LM Studio.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>A chave de API é enviada sem encriptação (http://) para %@. Use https:// para servidores noutros computadores.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>A resposta do modelo de linguagem não pôde ser lida como JSON: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>Não foi possível criar o contexto PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>Não foi possível abrir o PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>O arquivo PDF está vazio.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>O PDF está danificado e não pôde ser aberto.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>O PDF está protegido por senha e não pôde ser aberto.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>O URL não é válido.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>O prompt de análise diz ao modelo de linguagem como ler um documento largado: que data, tipo de documento e detalhes deve deduzir para o nome do ficheiro. Altere-o apenas se a nomeação não se adequar aos seus documentos. O marcador {{DOKUMENTTEXT}} é substituído pelo texto reconhecido do documento e tem de ficar; o resultado tem de continuar a ser JSON com os campos &quot;date&quot;, &quot;type&quot; e &quot;details&quot;.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>A resposta foi interrompida.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>Não foi possível ler a imagem anexada.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>O reconhecimento de texto integrado é rápido e reprodutível, mas desfaz as tabelas e baralha a ordem de leitura. O modelo recebe a imagem E o texto reconhecido e corrige apenas o que está claramente errado – as tabelas passam a Markdown.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>O URL do servidor configurado não é válido. Verifique as definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>O ficheiro de definições danificado foi guardado como %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>O serviço de notificações do ambiente de trabalho não está disponível.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>O arquivo de documentos foi indexado com outro modelo de embeddings. Volte a indexá-lo nas Definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>O texto do documento acima está disposto POR POSIÇÃO: uma linha do formulário por linha, as células separadas por &quot; | &quot; e, depois de cada célula, a sua posição horizontal na folha em percentagem. As células com posição semelhante pertencem à mesma coluna, mesmo entre linhas diferentes. Esta disposição vem de coordenadas medidas, não de uma interpretação — confia nela quanto ao que pertence ao mesmo conjunto. Uma célula que falta numa linha não estava legível: esse campo é null, e não deves deslocar as restantes células para preencher o espaço.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>O tipo de documento, os dados principais e eventuais códigos de barras são reconhecidos automaticamente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>Os documentos são renomeados segundo as suas regras e etiquetados onde estiver configurado.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>Não foi possível guardar a transferência: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>A transferência de «%@» a partir do repositório de modelos falhou ou chegou danificada. Tente novamente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>Não foi possível remover por completo o modelo transferido «%@».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>O modelo de embeddings não devolveu nenhum vetor para o texto, por isso não foi possível pesquisar os documentos.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>Os parâmetros adicionais das definições não podem ser usados: %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>O ficheiro não contém tipos de documento.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>O ficheiro não contém nenhuma faixa de áudio legível.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>Não foi possível ler o ficheiro como uma exportação de tipos de documento.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>Não foi possível ler o arquivo: o processo de leitura não pôde ser iniciado. O arquivo ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>Não foi possível ler o arquivo: o processo de leitura não terminou em %d segundos. O arquivo ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>Não foi possível ler o arquivo: o processo de leitura terminou inesperadamente (código de saída %d). O arquivo ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>Não foi possível ler o arquivo: o processo de leitura deu uma resposta incompreensível. O arquivo ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>Não foi possível ler o arquivo: o processo de leitura parou (%@). O arquivo ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>Não foi possível ler o arquivo: o processo de leitura usou mais memória do que o permitido. O arquivo ficou inalterado.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>O ficheiro não tem faixa de vídeo.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>O ficheiro foi alterado enquanto era lido – é mantido o ficheiro mais recente.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>Não é possível criar a pasta %@.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>Não foi possível carregar a imagem.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>O modelo de linguagem em uso – altere-o nas definições.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>O modelo de linguagem lê: dá nome aos seus documentos, reconhece o tipo e extrai campos. É a parte que pensa – escolha-o aqui.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>O modelo local não terminou em %d s. A resposta foi abandonada; verifique a pressão de memória deste computador (monitor do sistema) e o tamanho do modelo.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>O modelo local não produziu nenhum token em %d s. A resposta foi abandonada; verifique a pressão de memória deste computador (monitor do sistema) e o tamanho do modelo.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>O ambiente de execução de modelos locais não está disponível nesta versão. Escolha outro fornecedor nas definições.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>Não foi possível carregar nem executar o modelo local «%@»: os seus ficheiros estão incompletos, danificados ou são de um tipo que o ambiente de execução local não suporta.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>O modelo local «%@» ainda não foi transferido. Transfira-o nas definições.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>Não foi possível criar o rascunho de e-mail: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>O modelo acrescentou números que não estão no texto reconhecido: %@ – verifique-os.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>O modelo não respondeu a este ponto.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>O modelo não respondeu com uma lista de campos utilizável.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>O modelo não aceitou a imagem.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>O repositório de modelos não tem nenhum modelo «%@».</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>O repositório de modelos recusou o acesso a «%@»: é privado ou de acesso restrito. Aceite as condições no repositório e introduza o seu token de acesso nas definições.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>O modelo é guardado localmente e funciona inteiramente neste computador.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>O modelo não devolveu nada.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>O modelo devolveu valores ilegíveis em campos numéricos – foram definidos como null.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>A resposta do modelo não trouxe data, tipo nem detalhes – o arquivo mantém o nome.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>A resposta do modelo não tem &quot;filename&quot;.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>A resposta do modelo não era JSON válido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>A releitura do modelo afastou-se demasiado do texto reconhecido (%.0f %% mantido) – manteve-se o texto reconhecido.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>A ligação de rede foi perdida.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>O modelo no dispositivo ainda está a ser transferido. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>O caminho do programa não pode ser escrito numa entrada de arranque automático.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>O prompt não contém nenhuma estrutura JSON legível, por isso os campos só podem ser editados no texto.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>A consulta está aninhada em demasiados níveis.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>A resposta é longa demais para ser passada ao programa de e-mail.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>O pedido excedeu o tempo limite.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>O mesmo que «/extract»</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>O mesmo que «/extract» – o segundo nome existe porque é assim que a API REST lhe chama.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>O modelo de IA selecionado não consegue processar fotografias. Escolha nas Definições um modelo local com reconhecimento de imagem ou um modelo na nuvem.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>O modelo de IA selecionado não consegue redigir documentos.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>O modelo local selecionado só trabalha com texto e não pode usar imagens.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>O modelo selecionado (%@) não consegue ver imagens – foi usado apenas o texto reconhecido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>O modelo selecionado (%@) não consegue ver imagens. A imagem não foi analisada – escolha nas definições um modelo com suporte de imagens.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>O servidor redirecionou para um endereço que não pode ser usado.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>O servidor redirecionou demasiadas vezes.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>O servidor não indicou nenhum modelo.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>A resposta do servidor é demasiado grande.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>O modelo mais pequeno aqui que lê imagens – rápido e suficiente para digitalizações limpas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>O modelo do sistema (no dispositivo) está indisponível de momento.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>O modelo do sistema (no dispositivo) não está ativado. Ative-o nas definições do sistema.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>O modelo do sistema (no dispositivo) não é suportado neste computador.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>O modelo do sistema (no dispositivo) ainda está a ser preparado. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>O modelo do sistema (no dispositivo) só trabalha com texto – imagem ignorada, o texto OCR continua a ser usado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>Nesta versão, o modelo do sistema só consegue processar documentos de texto e PDF – não fotografias nem imagens. Se quiser analisar imagens, [clique aqui](quillmark://vision-models) para transferir um modelo adequado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>A pasta de destino já não está acessível – os ficheiros processados ficam na pasta monitorizada.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>O ficheiro de texto está vazio – ficheiro inalterado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>A procura de atualizações falhou.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>O feed de atualizações respondeu com o estado HTTP %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>Não foi possível carregar o feed de atualizações: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>O feed de atualizações tem mais de %d MiB.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>O feed de atualizações não é um appcast (um feed RSS de versões).</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">O feed de atualizações não é XML válido (linha %1$d: %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>O feed de atualizações não é XML válido (linha %d).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>O feed de atualizações não indica nenhuma versão numerada.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>O feed de atualizações tem de ser um endereço https, não «%@».</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>O feed de atualizações foi redirecionado para fora de https.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>Não foi possível ler o vídeo – não se conseguiu extrair nenhum fotograma.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>A pasta monitorizada já não está acessível. Escolha-a novamente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>Estes tipos de documento já existem com outras definições. Ignorá-los mantém os seus; tudo o resto foi adotado sem aviso.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>Estes campos são definidos pela app e não podem ser substituídos aqui: %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>Esta compilação não tem feed de atualizações, por isso não pode procurar atualizações.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>Este comando lê uma imagem anexada. Anexe primeiro uma foto ou digitalização – depois «/extract» lê-a como tabela.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>Este ambiente de trabalho não tem área de notificação, por isso o Quillmark não pode continuar a funcionar nela. Fechar a janela sai da app, a menos que uma pasta esteja a ser monitorizada.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>Este tipo de documento foi entretanto alterado noutra app.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>Falta «processor_config.json» a esta transferência – sem ele, o modelo é carregado só para texto e as imagens são descartadas. Elimine-a e transfira-a novamente, ou escolha outro modelo.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>Este ficheiro não é uma exportação de tipos de documento do Corvellan.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>Este ficheiro usa o formato de tipos de documento %d, que esta versão não consegue ler.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>Este documento iWork não contém pré-visualização – exporte-o como PDF e adicione esse ficheiro.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>Isto é um formulário preenchido. Devolve o seu conteúdo em JSON e mais nada.

Forma as chaves a partir dos rótulos PRÓPRIOS do formulário: em minúsculas, sem espaços, sem tremas. Os campos que aparecem uma vez (nome, data, número da folha) ficam no nível superior. Uma tabela cujas linhas se repetem vai para um array chamado &quot;rows&quot;, um objeto por linha, com as mesmas chaves em todas as linhas.

Cada campo contém EXATAMENTE UMA informação. Onde duas coisas estão lado a lado na folha – um número e uma hora, um nome e um código –, dá a cada uma a sua própria chave em vez de pôr ambas numa só. Um campo cujo valor se lê como duas respostas é um erro.

Onde uma tabela conta quantidades, usa exatamente os nomes &quot;total&quot; (a quantidade completa da linha), &quot;ok&quot; e &quot;nok&quot; EM VEZ das designações próprias do formulário para essas três colunas, para que uma soma possa ser verificada. Nunca escrevas uma coluna assim duas vezes com dois nomes.

Lê todos os valores. Não calcules nada. Um valor que não consigas ler com segurança é null – nunca um palpite nem um número calculado.

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>Esta lista lê a estrutura JSON no prompt. Mudar o nome, mudar um tipo, adicionar, mover ou remover um campo reescreve apenas essa estrutura – as notas à volta ficam como estão. Cada nome passa a ser uma chave no resultado e uma coluna na lista de ficheiros; uma indicação é escrita como marcador de posição de um campo de texto, e o modelo segue-a.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>O arquivo de documentos deste projeto está vazio. Adicione primeiro documentos ao projeto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>Este prompt é executado como segundo passo logo que é reconhecido um documento deste tipo; o resultado é escrito no ficheiro complementar (JSON ou CSV) junto ao documento – apenas se o ficheiro complementar estiver ativado nas definições de Arquivo. Defina os campos pretendidos diretamente como estrutura JSON no prompt. O marcador %@ é substituído pelo texto do documento; os códigos QR e de barras reconhecidos são acrescentados automaticamente. Deixe vazio para desativar a extração neste tipo de documento.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>Este cofre está bloqueado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>Tokens usados: %1$d no prompt, %2$d na resposta.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>Demasiado pequeno para «Redigir documentos» – não mantém um contrato coerente. Para o resto, serve.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>Nível superior</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>Traduzir sem pesquisar na base de conhecimento – opcionalmente «/translate inglês»</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>Traduz sem pesquisar na base de conhecimento. «/translate» sozinho usa a última resposta, «/translate inglês» define o idioma de destino, «/translate inglês &lt;texto&gt;» traduz esse texto. Com um documento anexado, é o documento que é traduzido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>Tratamento</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>Testado em formulários manuscritos: leu todas as linhas corretamente.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>Tipo de ficheiro desconhecido: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>Desafixar do contexto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>Tipo de ficheiro não suportado (%@) – só são processados PDF, imagens e ficheiros de texto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>Atualização disponível: Quillmark %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>A procura de atualizações falhou: %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>Usar um servidor local que já tenha em execução</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>Usar como alternativa para documentos não reconhecidos</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>Usar o nome como palavra-chave</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>Usado o acesso guardado à pasta «%@».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>NIF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>Válido até</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>Válido até</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>Veículo</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>Versão %1$@ (%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>A versão %@ é a mais recente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>Ver no Hugging Face</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>Garantia até</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>Monitorizar esta pasta</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>Monitorizar uma pasta</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>Pasta monitorizada: %d ficheiro(s) existente(s) em fila a pedido.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>Pasta monitorizada: %d ficheiro(s) novo(s) em fila.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>Pasta monitorizada: %d ficheiro(s) por concluir de novo em fila.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>Pasta monitorizada: não foi possível guardar o acesso a «%@»: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>Pasta monitorizada: a pasta guardada já não está acessível.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>A monitorizar «%@»</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>A monitorizar «%@» – clique para abrir a pasta no gestor de ficheiros</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>A monitorizar a pasta «%@» – os ficheiros novos são processados automaticamente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>A monitorizar «%@»</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>Bem-vindo ao Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>O que o Corvellan acrescenta</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>O que o Quillmark não faz</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>Qual valor está sendo faturado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>Qual valor está em aberto?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>O que você está solicitando?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>Contra o que você está contestando?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>O que você está oferecendo?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>Qual data?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>O que acontece aos ficheiros processados: tudo o que largar na janela ou colocar na pasta monitorizada é renomeado e etiquetado. Aqui define o que acontece além disso – um ficheiro complementar com os dados extraídos, uma notificação, a própria pasta monitorizada e se a app fica disponível na área de notificação e depois de iniciar sessão.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>Qual data da fatura?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>O que está sendo cancelado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>O que está quebrado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>Do que se trata?</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>O que é isto?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>O que está errado nisso?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>Qual preço?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>Sobre o que o post deve falar?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>Qual foi o motivo?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>Onde se aplicam, prevalecem sobre um comando rápido com o mesmo nome.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>Se o modelo consegue olhar para uma página, e não apenas lê-la. O reconhecimento de texto copia as letras de uma digitalização – funciona bem em páginas impressas, mas só produz texto. Reconhecimento de imagens significa que o modelo vê a própria página: o esquema, uma tabela, um carimbo, uma assinatura, uma fotografia sem texto nenhum. Sem ele, uma fotografia chega ao modelo apenas como texto reconhecido, e tudo o que não é letra perde-se.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>Se o modelo consegue escrever documentos inteiros por si – uma carta, um contrato, um artigo de blogue – com o que o projeto sabe. Escolhe um modelo de documento, responde a algumas perguntas e o rascunho é escrito a partir dos seus próprios documentos. Nem todos os modelos conseguem: os pequenos perdem o fio e devolvem meia carta quando lhes pedem para alterar uma passagem marcada. Avaliado pelo que um modelo provou aqui, não pelo tamanho.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>Se o modelo lê um formulário preenchido de forma estruturada: que campo contém que dado, impresso ou manuscrito, para que os valores cheguem como campos e não como um bloco de texto. É uma tarefa mais difícil do que ver uma imagem – um modelo pode fazer uma e ainda assim errar a outra, porque aqui conta cada dígito.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>Qual fatura está em aberto?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>Qual órgão ou empresa?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>Para quem você está escrevendo?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>Quem está sendo lembrado?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>Para quem é a fatura?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>Para quem é a carta?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>Quem é a outra parte?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>Para quem é o orçamento?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>Quem faltou?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>Número de palavras</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>Trabalho / Assunto</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>Serve para «Redigir documentos», mas produz rejeições mais vezes.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>Escrever registo de depuração (todos os pedidos e respostas do modelo de linguagem)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>Eixo X</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>Eixo Y</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>Sim/Não</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>Recebes também a imagem original. As sequências de dígitos da imagem são menos fiáveis do que o texto acima – tira os números e identificadores do texto e usa a imagem apenas para avaliar o que o texto deixa em aberto.

Nunca calcules um valor. Lê cada número. Tudo o que não consigas ler com segurança é null – nunca um valor calculado.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>Pode alterar isto a qualquer momento em Definições › Avançado.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>Recebes %1$d imagens. A PRIMEIRA mostra o formulário inteiro e dá-te o esquema. As %2$d seguintes são faixas horizontais desse mesmo formulário, de cima para baixo e ligeiramente sobrepostas — mostram o mesmo conteúdo com nitidez. Lê cada valor nas faixas e usa a vista geral apenas para ver a que linha e coluna pertence. Indica cada linha UMA só vez, mesmo onde duas faixas se sobrepõem.</translation>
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
        <translation>Recompões um texto lido de uma imagem por OCR. Recebes a imagem e o texto reconhecido.

Faz estas quatro coisas:
1. Junta as palavras que foram divididas numa quebra de linha (&quot;Fach-&quot; + &quot;semester&quot; passa a &quot;Fachsemester&quot;).
2. Põe o texto na ordem de leitura: um título e o valor que lhe pertence ficam juntos.
3. Transforma uma tabela numa tabela Markdown – uma linha por registo, os cabeçalhos das colunas na primeira linha.
4. Corrige apenas o que a imagem mostra claramente de outra forma.

Mantém cada número, nome, data e montante exatamente como está. Não inventes, não acrescentes, não omitas nada. Responde apenas com o texto – sem explicação nem introdução.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>Lês o texto de uma imagem. Devolve exatamente o texto que está na imagem – tabelas em Markdown, na ordem de leitura. Não inventes nada; se uma passagem for ilegível, escreve [ilegível]. Responde apenas com o texto.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>abortado</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>erro aritmético</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>automática</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>erro de barramento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>verificar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>prazos</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>dispositivo não elegível</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>p. ex., 1.200 € líquido</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>p. ex., 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>p. ex., Fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>p. ex., academia, energia, seguro</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>p. ex., conta de aquecimento 2025, pedido recusado</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>p. ex., o aquecimento não esquenta no quarto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>p. ex., doença, compromisso familiar</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>p. ex., parcelamento, tarifa reduzida, prorrogação</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>p. ex., contestação da conta de luz</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>p. ex., pequenos empresários sem departamento de TI</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>p. ex., hoje</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>p. ex., relançamento do site, 3 oficinas</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>token de fim</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>tudo sobre um veículo – faturas da oficina, relatórios de inspeção, registo, seguro, compra e venda, combustível e estacionamento</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>número do processo ou da fatura</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>para todos os ficheiros</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>formulários: à justa</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>bom para formulários</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>registos de saúde de uma pessoa – cartas de médicos, resultados, análises laboratoriais, receitas, faturas de médicos, hospitais e farmácias</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>instrução ilegal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>em 14 dias</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>encerrado à força</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>deixe em branco para “na próxima data possível”</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>carregado como %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>sem data</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>não serve para redigir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>não indicado</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>só se estiver ativada no LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>apenas com uma imagem anexada</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>apenas com uma imagem anexada – sem uma, um anexo enviado sem pergunta faz o mesmo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>ou um intervalo de dias</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>recibos e faturas de uma empresa ou de uma casa – compras, serviços, subscrições, taxas</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>ciclo de repetição</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>resposta</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>falha de segmentação</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>sinal %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>resumo</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>terminado</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>limite de tokens</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>redação: à justa</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>xdg-email não foi encontrado. Instale o xdg-utils.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>Não foi possível iniciar o xdg-email: %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>xdg-email terminou com o status %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>xdg-email foi encerrado pelo sinal %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>Não foi possível carregar «%1$@» com suporte de imagens: %2$@ – a tentar só para texto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>«%1$@» foi carregado SEM suporte de imagens, embora conste como modelo de visão: %2$@ – foi usado apenas o texto. Outro modelo de visão nas definições resolve isto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>Não foi possível carregar «%@» com suporte de imagens – a tentar só para texto.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>«%@» não aceitou a imagem: o seu processador de entrada descartou-a, por isso foi usado apenas o texto. Escolha nas definições outro modelo com suporte de imagens (visão).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>«%@» não aparece no texto</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>«%@» encontrado no texto</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ Ligação bem-sucedida. Resposta: %@</translation>
    </message>
</context>
</TS>
