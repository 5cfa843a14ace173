<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>&quot;%@&quot; is currently the fallback and will lose that role.</source>
        <translation>« %@ » est actuellement le type de repli et perdra ce rôle.</translation>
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
        <translation>## Destinataire
Professeur principal et classe.
## Absence
Qui, quel jour ou quels jours, et le motif en une courte phrase.
Pas de détail médical – l’école n’en a pas besoin.
## Travail manqué
Une phrase indiquant qu’il sera rattrapé.
## Conclusion
Formule de politesse avec le nom du parent.</translation>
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
        <translation>## Titre
Concret, pas d’accroche racoleuse.
## Chapeau
Deux ou trois phrases : ce que le lecteur en retire.
## Corps
Deux à quatre parties avec leurs propres intertitres.
## Exemple
Un exemple réel – il vaut mieux que trois explications.
## Conclusion
Que faire maintenant de tout cela.</translation>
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
        <translation>## Référence
Quelle facture, quelle date, quel montant.
## Situation
Ce qui était dû et quand, et que c’est toujours impayé.
## Demande
Nouveau délai, compte, ce qui se passe après son expiration.
## Conclusion
Aimable, sans menaces – et la mention au cas où le paiement se serait croisé avec ce courrier.</translation>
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
        <translation>## Émetteur et destinataire
Qui facture qui, avec l’adresse.
## Numéro et date de facture
Numéro, date de facture, période de prestation.
## Lignes
Une ligne par poste : description, quantité, prix unitaire, total.
## Total
HT, TVA, TTC.
## Paiement
Délai de paiement, compte, référence.</translation>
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
        <translation>## Objet
Une ligne qui dit de quoi il s’agit.
## Introduction
Formule d’appel et raison du courrier.
## Corps
L’affaire elle-même, une idée par paragraphe.
## Demande
Ce qui doit se passer, et pour quand.
## Conclusion
Formule de politesse et pièces jointes.</translation>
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
        <translation>## Objet
Ce qui est demandé, avec un numéro de référence s’il y en a un.
## Demande
Une phrase : ce qui est demandé, à partir de quand.
## Motif
Pourquoi – les faits qui comptent pour la décision.
## Pièces jointes
Ce qui est joint comme justificatif.
## Conclusion
Formule de politesse, et demande d’une réponse écrite.</translation>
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
        <translation>## Objet
Ce qui est résilié, avec le numéro de contrat ou de client.
## Résiliation
Une phrase : le contrat est résilié, à quelle date.
## Date
La date à laquelle il doit prendre fin – et à défaut &quot;à la prochaine échéance possible&quot;.
## Confirmation
Demander une confirmation écrite indiquant la date de fin.
## Conclusion
Formule de politesse, et ce qu’il advient des prélèvements.</translation>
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
        <translation>## Objet
Ce qui est proposé, en une phrase.
## Périmètre
Ce qui est inclus – et ce qui ne l’est pas.
## Prix
Postes avec leurs prix, HT et TTC.
## Calendrier
Quand cela commence, combien de temps cela dure.
## Validité
Combien de temps le devis est valable, la suite.</translation>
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
        <translation>## Objet
Quelle décision ou quelle facture, avec sa référence et sa date.
## Contestation
Une phrase : une contestation est formée, dans le délai.
## Motifs
Ce qui est erroné, point par point – des faits, pas de l’agacement.
## Demande
Ce qui doit se passer à la place.
## Conclusion
Demander un accusé de réception ; citer les pièces jointes.</translation>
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
        <translation>## Objet
Quel logement, quel défaut.
## Le défaut
Quoi exactement, dans quelle pièce, depuis quand – et ce qu’il empêche.
## Demande
Réparation, avec une date à laquelle elle doit être faite.
## Accès
Quand quelqu’un peut entrer.
## Conclusion
Formule de politesse ; citer les photos en pièces jointes.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>%1$@ of %2$@</source>
        <translation>%1$@ sur %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%1$d file(s) processed, %2$d with errors. See the log for details.</source>
        <translation>%1$d fichier(s) traité(s) avec succès, %2$d en échec. Voir le journal pour les détails.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d</source>
        <translation>%1$d sur %2$d</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%1$d of %2$d, %3$d failed</source>
        <translation>%1$d sur %2$d, %3$d en échec</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>%1$d video frames – above %2$d memory and time grow noticeably; lower &quot;frames&quot; if this computer struggles.</source>
        <translation>%1$d images vidéo – au-delà de %2$d, la mémoire et le temps augmentent nettement ; réduisez « frames » si cet ordinateur peine.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” (including subfolders) will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>%1$lld fichiers de « %2$@ » (sous-dossiers compris) vont être renommés et étiquetés. Cette opération ne s’annule pas facilement.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>%1$lld files in “%2$@” will be renamed and tagged. This can&apos;t simply be undone.</source>
        <translation>%1$lld fichiers de « %2$@ » vont être renommés et étiquetés. Cette opération ne s’annule pas facilement.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>%@ (%@) – %@</source>
        <translation>%@ (%@) – %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>%@ computed</source>
        <translation>%@ calculé</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>%@ is not a kind Quillmark reads – skipped.</source>
        <translation>%@ n’est pas un type de fichier que Quillmark lit – ignoré.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>%@ needs write access to this folder to rename the file. Please confirm with &quot;Open&quot;.</source>
        <translation>%@ a besoin d’un accès en écriture à ce dossier pour renommer le fichier. Veuillez confirmer avec « Ouvrir ».</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>%d file(s) named. And now ask them? Corvellan turns them into a searchable knowledge store with chat – all local.</source>
        <translation>%d fichier(s) nommé(s). Et maintenant, les interroger ? Corvellan en fait une base de connaissances consultable avec chat – entièrement en local.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>%d file(s) processing…</source>
        <translation>%d fichier(s) en cours de traitement…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>%d file(s) received via the file manager.</source>
        <translation>%d fichier(s) reçu(s) via le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>%d files were processed successfully.</source>
        <translation>%d fichiers ont été traités avec succès.</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>%d model(s) found.</source>
        <translation>%d modèle(s) trouvé(s).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>%lld lines</source>
        <translation>%lld lignes</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>&amp;Quillmark</source>
        <translation>&amp;Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Keyword</source>
        <translation>+ Mot-clé</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>+ Tag</source>
        <translation>+ Étiquette</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>1 file was processed successfully.</source>
        <translation>1 fichier a été traité avec succès.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>1. Drop files</source>
        <translation>1. Déposez des fichiers</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>2. AI reads them</source>
        <translation>2. L’IA les lit</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>3. Files are organized</source>
        <translation>3. Les fichiers sont classés</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>A copy of the damaged settings file cannot be kept.</source>
        <translation>Impossible de conserver une copie du fichier de réglages endommagé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>A document type is recognized only by its keywords: the app compares them with the document type the language model reports. At least one is required — without a keyword the type is never recognized.</source>
        <translation>Un type de document n’est reconnu que par ses mots-clés : l’app les compare au type de document indiqué par le modèle de langage. Il en faut au moins un — sans mot-clé, le type n’est jamais reconnu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A hundred invoices, one table.</source>
        <translation>Cent factures, un tableau.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>A hundred invoices, one table. Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>Cent factures, un tableau. Les champs de chaque facture en colonnes, des totaux, l’export vers Excel.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A knowledge store with chat: ask your documents, get answers with sources – all on your computer.</source>
        <translation>Une base de connaissances avec chat : interrogez vos documents et obtenez des réponses sourcées – le tout sur votre ordinateur.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>A local HTTP interface for FileMaker, scripts and automations.</source>
        <translation>Une interface HTTP locale pour FileMaker, les scripts et les automatisations.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question.</source>
        <translation>Une commande rapide est une instruction enregistrée. Tapez /nom dans le chat, éventuellement suivi d’une question : l’instruction est transmise au modèle comme partie supplémentaire du prompt, la question est ce que la recherche cherche. Sans question, l’instruction elle-même est la question.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>A quick command is a saved instruction. Type /name in the chat, optionally followed by a question: the instruction goes to the model as an extra prompt part, the question is what the search looks for. Without a question, the instruction itself is the question. A knowledge store&apos;s quick command with the same name wins over a global one. Built-in action, not a quick command: /compact condenses the conversation.</source>
        <translation>Une commande rapide est une instruction enregistrée. Tapez /nom dans le chat, éventuellement suivi d’une question : l’instruction est transmise au modèle comme partie supplémentaire du prompt, la question est ce que la recherche cherche. Sans question, l’instruction elle-même est la question. La commande rapide d’une base de connaissances l’emporte sur une commande globale du même nom. Action intégrée, pas une commande rapide : /compact condense la conversation.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>A scan folder: files that newly appear in this folder are renamed and tagged automatically – ideal as the target folder of a document scanner. Files that are already in the folder when you select it are left untouched; subfolders only if you include them. Processing waits until a file has been fully written. Files that arrive while the app is closed are picked up the next time it launches – enable launching at login so the folder is watched whenever you are logged in.</source>
        <translation>Un dossier de numérisation : les fichiers qui y apparaissent sont renommés et étiquetés automatiquement – idéal comme dossier de destination d’un scanner de documents. Les fichiers déjà présents au moment où vous le choisissez restent intacts ; les sous-dossiers seulement si vous les incluez. Le traitement attend qu’un fichier soit entièrement écrit. Les fichiers arrivés pendant que l’app est fermée sont pris en charge au prochain lancement – activez le lancement à l’ouverture de session pour que le dossier soit surveillé chaque fois que vous êtes connecté.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>A secure connection to the server could not be made.</source>
        <translation>Impossible d’établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>AI model &quot;%1$@&quot; fully loaded (%2$.0f s).</source>
        <translation>Modèle d’IA « %1$@ » entièrement chargé (%2$.0f s).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>API Key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>API Key (optional)</source>
        <translation>Clé d’API (facultative)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API request sent to %1$@ (model: %2$@) …</source>
        <translation>Requête API envoyée à %1$@ (modèle : %2$@)…</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>API response received (%d characters).</source>
        <translation>Réponse API reçue (%d caractères).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the document.</source>
        <translation>API : %d code(s)-barres/QR code(s) reconnu(s) dans le document.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: %d barcode(s)/QR code(s) recognized in the image.</source>
        <translation>API : %d code(s)-barres/QR code(s) reconnu(s) dans l’image.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: Document type &quot;%@&quot; provided by the caller – naming analysis skipped.</source>
        <translation>API : type de document « %@ » fourni par l’appelant – analyse de nommage ignorée.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: No searchable text – OCR started (Vision) …</source>
        <translation>API : aucun texte consultable – reconnaissance de texte (OCR) lancée…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: OCR complete (%d characters recognized).</source>
        <translation>API : reconnaissance de texte terminée (%d caractères reconnus).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text and barcodes are returned without name and type: %@</source>
        <translation>API : le modèle n’a pas répondu – texte et codes-barres renvoyés sans nom ni type : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>API: The model did not answer – text, barcodes and metadata are returned without name and description: %@</source>
        <translation>API : le modèle n’a pas répondu – texte, codes-barres et métadonnées renvoyés sans nom ni description : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>About %@</source>
        <translation>À propos de %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>About how many words?</source>
        <translation>Environ combien de mots ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; could not be activated.</source>
        <translation>L’accès à « %@ » n’a pas pu être activé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to &quot;%@&quot; granted and saved for future runs.</source>
        <translation>Accès à « %@ » accordé et enregistré pour les prochaines fois.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Access to folder &quot;%@&quot; required – showing picker dialog …</source>
        <translation>Accès au dossier « %@ » requis – affichage du sélecteur…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Add Document Type</source>
        <translation>Ajouter un type de document</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add Field</source>
        <translation>Ajouter un champ</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Add a field to this group</source>
        <translation>Ajouter un champ à ce groupe</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Add quick command</source>
        <translation>Ajouter une commande rapide</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Added to every file Quillmark processes, whatever its document type – for example to find all of them in the file manager. Separate several tags with commas. Tags a file already has are kept; leave empty for none.</source>
        <translation>Ajoutée à chaque fichier traité par Quillmark, quel que soit son type de document – par exemple pour tous les retrouver dans le gestionnaire de fichiers. Séparez plusieurs étiquettes par des virgules. Les étiquettes qu’un fichier possède déjà sont conservées ; laissez vide pour n’en ajouter aucune.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Added to every request to this provider. The app sets model, messages and streaming itself – those can&apos;t be overridden.</source>
        <translation>Ajoutés à chaque requête envoyée à ce fournisseur. L’app fixe elle-même le modèle, les messages et le streaming – ceux-ci ne peuvent pas être remplacés.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Advanced image &amp; document analysis</source>
        <translation>Analyse avancée des images et des documents</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Against what</source>
        <translation>Contre quoi</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Aggregate</source>
        <translation>Agrégation</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>All document types in the file match yours – nothing to import.</source>
        <translation>Tous les types de document du fichier correspondent aux vôtres – rien à importer.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Allow Access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Allow other providers as fallback</source>
        <translation>Autoriser d’autres fournisseurs en repli</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Already on this computer – shared with Corvellan, Tarnwick and Pellbrook. No download needed.</source>
        <translation>Déjà sur cet ordinateur – partagé avec Corvellan, Tarnwick et Pellbrook. Aucun téléchargement nécessaire.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also decide which of these document types fits the image and put its name into &quot;documentType&quot; – or null if none fits: %@</source>
        <translation>Décide aussi lequel de ces types de document correspond à l’image et mets son nom dans &quot;documentType&quot; – ou null si aucun ne correspond : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Also describe what can be seen in the image, three times: &quot;descriptionShort&quot; in one sentence (suitable as alt text), &quot;description&quot; in two to three sentences, &quot;descriptionLong&quot; in detail in one paragraph.</source>
        <translation>Décris aussi ce que l’on voit sur l’image, trois fois : &quot;descriptionShort&quot; en une phrase (utilisable comme texte alternatif), &quot;description&quot; en deux ou trois phrases, &quot;descriptionLong&quot; en détail en un paragraphe.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also save extracted data as a separate file (a so-called sidecar file)</source>
        <translation>Enregistrer aussi les données extraites dans un fichier séparé (un fichier compagnon, dit « sidecar »)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Also watch every folder inside the watched folder. Files already in the subfolders when you switch this on are left untouched. With a target folder, processed files keep their subfolder there.</source>
        <translation>Surveiller aussi chaque dossier situé dans le dossier surveillé. Les fichiers déjà présents dans les sous-dossiers au moment de l’activation restent intacts. Avec un dossier de destination, les fichiers traités y conservent leur sous-dossier.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Analysis Prompt for PDF Documents</source>
        <translation>Prompt d’analyse des documents PDF</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Answer as JSON: %@</source>
        <translation>Réponds en JSON : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Answer questions</source>
        <translation>Répondre aux questions</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Application</source>
        <translation>Demande</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Applies when no other document type&apos;s keyword matches. Off everywhere by default.</source>
        <translation>S’applique quand aucun mot-clé d’un autre type de document ne correspond. Désactivé partout par défaut.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Applying for</source>
        <translation>Objet de la demande</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are net, VAT and gross given, and does the arithmetic work out?</source>
        <translation>Le HT, la TVA et le TTC sont-ils indiqués, et le calcul est-il juste ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Are salutation and closing present?</source>
        <translation>La formule d’appel et la formule de politesse sont-elles présentes ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Are the child&apos;s name and the class given?</source>
        <translation>Le nom de l’enfant et la classe sont-ils indiqués ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>As configured, no [sidecar](quillmark:sidecar) files are created.</source>
        <translation>Selon la configuration, aucun [fichier compagnon](quillmark:sidecar) n’est créé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>As of when should it end?</source>
        <translation>À quelle date doit-il prendre fin ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Ask for details</source>
        <translation>Demander des précisions</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Ask your documents. Answers with sources, no cloud.</source>
        <translation>Interrogez vos documents. Des réponses sourcées, sans cloud.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Ask your documents: a knowledge store with chat and answers with sources – on your computer.</source>
        <translation>Interrogez vos documents : une base de connaissances avec chat et réponses sourcées – sur votre ordinateur.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Audience</source>
        <translation>Public</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best balance of quality and speed for both documents and photos</source>
        <translation>Le meilleur équilibre entre qualité et vitesse, pour les documents comme pour les photos</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Best text quality without image support – a solid choice for PDFs and scans</source>
        <translation>La meilleure qualité de texte sans prise en charge des images – un choix solide pour les PDF et les scans</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Blog post</source>
        <translation>Article de blog</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Built into the app – always available, nothing to add:</source>
        <translation>Intégrées à l’app – toujours disponibles, rien à ajouter :</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when must the objection be in?</source>
        <translation>Pour quand la contestation doit-elle être reçue ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>By when should it be fixed?</source>
        <translation>Pour quand doit-ce être réparé ?</translation>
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
        <translation>Métadonnées de l’appareil photo de l’image :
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Cancel by</source>
        <translation>Résilier avant le</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Cancellation</source>
        <translation>Résiliation</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check failed: %@</source>
        <translation>Échec de la vérification : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Check pending</source>
        <translation>Vérification en attente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the draft was shortened to %d characters for the model.</source>
        <translation>Vérification : le brouillon a été raccourci à %d caractères pour le modèle.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Check: the model did not return readable JSON.</source>
        <translation>Vérification : le modèle n’a pas renvoyé de JSON lisible.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose Target Folder…</source>
        <translation>Choisir le dossier de destination…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Choose an X axis and at least one value for the Y axis.</source>
        <translation>Choisissez un axe X et au moins une valeur pour l’axe Y.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Choose at least one row dimension.</source>
        <translation>Choisissez au moins une dimension de lignes.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Choose the folder containing the MLX model files (config.json, weights, tokenizer).</source>
        <translation>Choisissez le dossier contenant les fichiers du modèle MLX (config.json, poids, tokenizer).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder for processed files</source>
        <translation>Choisissez le dossier des fichiers traités</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Choose the folder to watch</source>
        <translation>Choisissez le dossier à surveiller</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Choose your AI</source>
        <translation>Choisissez votre IA</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Cloud-based, requires an API key</source>
        <translation>Dans le cloud, nécessite une clé d’API</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Common Fields</source>
        <translation>Champs courants</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Composing documents</source>
        <translation>Rédaction de documents</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Condense the conversation so far (/compact)</source>
        <translation>Condenser la conversation jusqu’ici (/compact)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Condense the conversation so far into one summary</source>
        <translation>Condenser la conversation jusqu’ici en un seul résumé</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Condenses the conversation so far into one summary, so that long threads keep fitting into the context window. Pinned messages stay as they are.</source>
        <translation>Condense la conversation jusqu’ici en un seul résumé, pour que les longs échanges tiennent encore dans la fenêtre de contexte. Les messages épinglés restent tels quels.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Configured</source>
        <translation>Configurée</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt briefly</source>
        <translation>Accuser réception brièvement</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Confirm receipt in two or three sentences and announce a substantive reply shortly.</source>
        <translation>Accuse réception en deux ou trois phrases et annonce une réponse sur le fond sous peu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test cancelled.</source>
        <translation>Test de connexion annulé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test failed: %@</source>
        <translation>Échec du test de connexion : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test started …</source>
        <translation>Test de connexion lancé…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Connection test successful.</source>
        <translation>Test de connexion réussi.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Contact Developer…</source>
        <translation>Contacter le développeur…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Context window (tokens)</source>
        <translation>Fenêtre de contexte (tokens)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Continue with the files that were still open</source>
        <translation>Continuer avec les fichiers encore en attente</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract</source>
        <translation>Contrat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Contract end</source>
        <translation>Fin du contrat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contract number</source>
        <translation>Numéro de contrat</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Contractor</source>
        <translation>Prestataire</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/AntwortViews.cpp"/>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Corvellan can watch the filing too: documents land in the knowledge store right away and can be asked.</source>
        <translation>Corvellan peut aussi surveiller le classement : les documents arrivent aussitôt dans la base de connaissances et peuvent être interrogés.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Costs one model request per image and takes noticeably longer. If the model&apos;s version differs too much from the recognized text, it is discarded: better a rough text than an invented one.</source>
        <translation>Coûte une requête au modèle par image et prend nettement plus de temps. Si la version du modèle s’écarte trop du texte reconnu, elle est écartée : mieux vaut un texte approximatif qu’un texte inventé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Could not change the login item: %1</source>
        <translation>Impossible de modifier le lancement à l’ouverture de session : %1</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>Could not connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Could not move &quot;%1$@&quot; to the target folder: %2$@</source>
        <translation>Impossible de déplacer « %1$@ » vers le dossier de destination : %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Could not request notification permission: %@</source>
        <translation>Impossible de demander l’autorisation des notifications : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Create a structure</source>
        <translation>Créer une structure</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Curated</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Currently unavailable.</source>
        <translation>Indisponible pour le moment.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Customer No.</source>
        <translation>N° client</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Customer no.</source>
        <translation>N° client</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Deadline</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Deadline set</source>
        <translation>Échéance fixée</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline politely</source>
        <translation>Refuser poliment</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Decline the request politely, give a short reason and, where possible, offer an alternative.</source>
        <translation>Refuse la demande poliment, donne une brève raison et, si possible, propose une alternative.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Default — available instantly, on-device, no download. Optimized for text and PDF documents.</source>
        <translation>Par défaut — disponible immédiatement, sur l’appareil, sans téléchargement. Optimisé pour les documents texte et PDF.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Defect report</source>
        <translation>Signalement de défaut</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Delete document type</source>
        <translation>Supprimer le type de document</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Delete downloaded model &quot;%1&quot; from disk?</source>
        <translation>Supprimer du disque le modèle téléchargé « %1 » ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Delete this quick command</source>
        <translation>Supprimer cette commande rapide</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Delivery time</source>
        <translation>Délai de livraison</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction completed (%d fields).</source>
        <translation>Extraction des détails terminée (%d champs).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Detail extraction failed: %@</source>
        <translation>Échec de l’extraction des détails : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>Detail extraction started (%@) …</source>
        <translation>Extraction des détails lancée (%@)…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Developed by Veltane GmbH</source>
        <translation>Développé par Veltane GmbH</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Diagnosis</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Diagnostics for troubleshooting: the debug log records every request to the language model, crash reports reach Veltane only if you allow it. Nothing here changes how documents are processed.</source>
        <translation>Diagnostics pour le dépannage : le journal de débogage consigne chaque requête au modèle de langage, et les rapports de plantage ne parviennent à Veltane que si vous l’autorisez. Rien ici ne change la façon dont les documents sont traités.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Different fields – read again</source>
        <translation>Champs différents – relire</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Differs in: %@</source>
        <translation>Diffère par : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter, via Anthropic&apos;s OpenAI-compatible interface. Create the key at %@ – usage is billed by Anthropic.</source>
        <translation>Accès direct sans OpenRouter, via l’interface compatible OpenAI d’Anthropic. Créez la clé sur %@ – l’utilisation est facturée par Anthropic.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Direct access without OpenRouter. Create the key at %@ – usage is billed by OpenAI.</source>
        <translation>Accès direct sans OpenRouter. Créez la clé sur %@ – l’utilisation est facturée par OpenAI.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Discard my changes</source>
        <translation>Abandonner mes modifications</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Do not commit yet – ask precise follow-up questions about the details that are still missing.</source>
        <translation>Ne t’engage pas encore – pose des questions précises sur les détails qui manquent encore.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Document Namer</source>
        <translation>Nommage de documents</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Type</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Document Types</source>
        <translation>Types de document</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document Types: Recognition, Tags &amp; Detail Extraction</source>
        <translation>Types de document : reconnaissance, étiquettes et extraction des détails</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types exported: %d</source>
        <translation>Types de document exportés : %d</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types imported: %1$d new, %2$d overwritten, %3$d unchanged, %4$d skipped.</source>
        <translation>Types de document importés : %1$d nouveaux, %2$d remplacés, %3$d inchangés, %4$d ignorés.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Document types turn what the language model recognizes into your rules: the keywords that identify a type, the file manager tags it gets, and the fields extracted from it. Every dropped or watched file passes this list. The list is shared with Corvellan and Tarnwick on this computer.</source>
        <translation>Les types de document transforment ce que reconnaît le modèle de langage en vos règles : les mots-clés qui identifient un type, les étiquettes qu’il reçoit dans le gestionnaire de fichiers et les champs qui en sont extraits. Chaque fichier déposé ou surveillé passe par cette liste. La liste est partagée avec Corvellan et Tarnwick sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %1$@ was kept as %2$@ before it was replaced.</source>
        <translation>Types de document : le fichier illisible %1$@ a été conservé sous %2$@ avant d’être remplacé.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable file %@ could not be copied and was not replaced.</source>
        <translation>Types de document : le fichier illisible %@ n’a pas pu être copié et n’a pas été remplacé.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list could not be copied and was not replaced.</source>
        <translation>Types de document : la liste enregistrée illisible n’a pas pu être copiée et n’a pas été remplacée.</translation>
    </message>
    <message>
        <location filename="../content/TagRulesStore.cpp"/>
        <source>Document types: the unreadable stored list was kept as %@ before it was replaced.</source>
        <translation>Types de document : la liste enregistrée illisible a été conservée sous %@ avant d’être remplacée.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen instead?</source>
        <translation>Dit-il ce qui doit se passer à la place ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say what should happen to the direct debit?</source>
        <translation>Dit-il ce qu’il advient du prélèvement ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it say when someone can be let in?</source>
        <translation>Dit-il quand quelqu’un peut être reçu ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does it stay short, with no medical detail?</source>
        <translation>Reste-t-il bref, sans détail médical ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the ending say what the reader should do or take away?</source>
        <translation>La fin dit-elle ce que le lecteur doit faire ou retenir ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the invoice carry a number?</source>
        <translation>La facture porte-t-elle un numéro ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the opening say what the piece is about, within the first three sentences?</source>
        <translation>Le début dit-il de quoi parle le texte, dans les trois premières phrases ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Does the tone stay factual, without threats?</source>
        <translation>Le ton reste-t-il factuel, sans menaces ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Does the tone stay factual?</source>
        <translation>Le ton reste-t-il factuel ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Don&apos;t send</source>
        <translation>Ne pas envoyer</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download model &quot;%1&quot; from Hugging Face now?</source>
        <translation>Télécharger maintenant le modèle « %1 » depuis Hugging Face ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Download now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download size: %1. The model is stored locally and runs entirely on this computer.</source>
        <translation>Taille du téléchargement : %1. Le modèle est stocké localement et s’exécute entièrement sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Download this model to use it</source>
        <translation>Téléchargez ce modèle pour l’utiliser</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <location filename="../content/SharedModelCache.cpp"/>
        <source>Downloaded models moved to the shared model folder – other Veltane apps can use them from there without downloading again.</source>
        <translation>Modèles téléchargés déplacés vers le dossier de modèles partagé – les autres apps Veltane peuvent les utiliser depuis cet emplacement sans les retélécharger.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model &quot;%@&quot; …</source>
        <translation>Téléchargement du modèle local « %@ »…</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Downloading local model failed: %@</source>
        <translation>Échec du téléchargement du modèle local : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Draft a polite reply email based on the answer, in the language of the question. Short and formal, no subject line.</source>
        <translation>Rédige un e-mail de réponse poli à partir de la réponse, dans la langue de la question. Court et formel, sans ligne d’objet.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drag PDFs or images onto the window, or drop them on the taskbar icon.</source>
        <translation>Faites glisser des PDF ou des images sur la fenêtre, ou déposez-les sur l’icône de la barre des tâches.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Drag files or folders here</source>
        <translation>Glissez des fichiers ou des dossiers ici</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Drop documents in – the app takes care of the rest.</source>
        <translation>Déposez vos documents – l’app s’occupe du reste.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Dropped item could not be read as a file.</source>
        <translation>L’élément déposé n’a pas pu être lu comme un fichier.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Due date</source>
        <translation>Date d’échéance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Due since</source>
        <translation>Dû depuis</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Due today</source>
        <translation>Échéance aujourd’hui</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Each file is renamed meaningfully and tagged in the file manager – ready to file away.</source>
        <translation>Chaque fichier reçoit un nom parlant et des étiquettes dans le gestionnaire de fichiers – prêt à être classé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Edit Document Type</source>
        <translation>Modifier le type de document</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Edit Project</source>
        <translation>Modifier le projet</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Edit document type</source>
        <translation>Modifier le type de document</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Enclosure</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Error with %1$@: %2$@</source>
        <translation>Erreur avec %1$@ : %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Evaluate receipts</source>
        <translation>Évaluer les justificatifs</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Every file in the watched folder has already been processed or is about to be.</source>
        <translation>Chaque fichier du dossier surveillé a déjà été traité ou est sur le point de l’être.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Examples – add with one click:</source>
        <translation>Exemples – à ajouter d’un clic :</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Export Document Types …</source>
        <translation>Exporter les types de document…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Extra Parameters</source>
        <translation>Paramètres supplémentaires</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Extra parameters (JSON)</source>
        <translation>Paramètres supplémentaires (JSON)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Extra parameters are not usable: %@</source>
        <translation>Les paramètres supplémentaires ne sont pas utilisables : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Extraction reads the fields set for this document type from every matching document. Quillmark writes the result into the sidecar file (JSON or CSV) next to the document – choose the format on the Filing page. Without a sidecar file, extraction does not run.</source>
        <translation>L’extraction lit dans chaque document correspondant les champs définis pour ce type de document. Quillmark écrit le résultat dans le fichier compagnon (JSON ou CSV) à côté du document – choisissez le format dans la page Classement. Sans fichier compagnon, l’extraction n’a pas lieu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Fallback</source>
        <translation>Repli</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Fee</source>
        <translation>Honoraires</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Fetch available models from the server</source>
        <translation>Récupérer les modèles disponibles sur le serveur</translation>
    </message>
    <message>
        <location filename="../content/ModelListService.cpp"/>
        <source>Fetching available models: %@</source>
        <translation>Récupération des modèles disponibles : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Fetching models …</source>
        <translation>Récupération des modèles…</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Fields (%d)</source>
        <translation>Champs (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Fields from a hundred receipts as a table, sums, Excel: Corvellan reads them for you.</source>
        <translation>Les champs de cent justificatifs dans un tableau, des totaux, Excel : Corvellan les lit pour vous.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Fields from every invoice as columns, sums, export to Excel.</source>
        <translation>Les champs de chaque facture en colonnes, des totaux, l’export vers Excel.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>File detected: %@</source>
        <translation>Fichier détecté : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>File name is not valid UTF-8 – skipped: %@</source>
        <translation>Le nom du fichier n’est pas en UTF-8 valide – ignoré : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>File renamed to: %@</source>
        <translation>Fichier renommé en : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Filename is already correct: %@</source>
        <translation>Le nom du fichier est déjà correct : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Files that were already in the folder are left untouched.</source>
        <translation>Les fichiers déjà présents dans le dossier restent intacts.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Filing</source>
        <translation>Classement</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags could not be set: %@</source>
        <translation>Les étiquettes n’ont pas pu être appliquées : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Finder tags set (%1$@): %2$@</source>
        <translation>Étiquettes appliquées (%1$@) : %2$@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Finish and Open Settings…</source>
        <translation>Terminer et ouvrir les réglages…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Flat</source>
        <translation>Logement</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Folder access for &quot;%@&quot; was denied or cancelled.</source>
        <translation>L’accès au dossier « %@ » a été refusé ou annulé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Folder detected – %d supported file(s) found recursively.</source>
        <translation>Dossier détecté – %d fichier(s) pris en charge trouvé(s) de façon récursive.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Folder watching is off</source>
        <translation>La surveillance de dossier est désactivée</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorTypes.cpp"/>
        <source>Form (no document type)</source>
        <translation>Formulaire (sans type de document)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Bildkachelung.cpp"/>
        <source>Form split into %1$d bands (%2$d × %3$d pixels).</source>
        <translation>Formulaire découpé en %1$d bandes (%2$d × %3$d pixels).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when</source>
        <translation>À partir de quand</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>From when should it apply?</source>
        <translation>À partir de quand doit-ce s’appliquer ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Generic Template</source>
        <translation>Modèle générique</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Get to Know Corvellan…</source>
        <translation>Découvrir Corvellan…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Gross</source>
        <translation>Brut</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Grounds</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Have the model re-read the recognized text</source>
        <translation>Faire relire le texte reconnu par le modèle</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Hide log</source>
        <translation>Masquer le journal</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Highest quality in this list – needs the most memory and is the slowest to respond</source>
        <translation>La meilleure qualité de cette liste – nécessite le plus de mémoire et répond le plus lentement</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint (optional)</source>
        <translation>Indication (facultative)</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Hint for the model</source>
        <translation>Indication pour le modèle</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Hugging Face token (optional)</source>
        <translation>Jeton Hugging Face (facultatif)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>If Quillmark crashes or hangs, a technical report (call stacks and system information – never document contents) is sent on the next launch. You can change this at any time under Settings › Advanced.</source>
        <translation>Si Quillmark plante ou se bloque, un rapport technique (piles d’appels et informations système – jamais le contenu des documents) est envoyé au prochain lancement. Vous pouvez changer cela à tout moment dans Réglages › Avancé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>If an enclosure is mentioned, is it named?</source>
        <translation>Si une pièce jointe est mentionnée, est-elle nommée ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>If the app crashes or hangs, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>Si l’app plante ou se bloque, un rapport de diagnostic technique (piles d’appels et informations système – jamais le contenu des documents) est envoyé à Veltane au prochain lancement. Cela nous aide à corriger les problèmes plus vite.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>If the app crashes, a technical diagnostic report (call stacks and system information – never document contents) is sent to Veltane on the next launch. This helps us fix problems faster.</source>
        <translation>Si l’app plante, un rapport de diagnostic technique (piles d’appels et informations système – jamais le contenu des documents) est envoyé à Veltane au prochain lancement. Cela nous aide à corriger les problèmes plus vite.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image could not be converted for sending – sending only the OCR text.</source>
        <translation>L’image n’a pas pu être convertie pour l’envoi – seul le texte OCR est envoyé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Image is being sent to the LLM as Base64 (multimodal mode).</source>
        <translation>L’image est envoyée au modèle de langage en Base64 (mode multimodal).</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Image recognition</source>
        <translation>Reconnaissance d’images</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Import Document Types</source>
        <translation>Importer des types de document</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Import Document Types …</source>
        <translation>Importer des types de document…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, CSV [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>De plus, des [fichiers compagnons](quillmark:sidecar) CSV contenant les données extraites sont créés.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>In addition, JSON [sidecar](quillmark:sidecar) files with the extracted data are created.</source>
        <translation>De plus, des [fichiers compagnons](quillmark:sidecar) JSON contenant les données extraites sont créés.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Include in the context again</source>
        <translation>Réintégrer dans le contexte</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Insert Template</source>
        <translation>Insérer un modèle</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Insert a template, write a prompt with a JSON structure or create one – the fields then appear here.</source>
        <translation>Insérez un modèle, écrivez un prompt avec une structure JSON ou créez-en une – les champs apparaîtront alors ici.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Instruction for the model, e.g. “Create a to-do list from the open items. Answer as a numbered list.”</source>
        <translation>Instruction pour le modèle, p. ex. « Crée une liste de tâches à partir des points ouverts. Réponds sous forme de liste numérotée. »</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.</source>
        <translation>Échec du contrôle d’intégrité : le PDF produit par l’OCR diffère de l’original par le nombre de pages ou la taille. Le fichier original reste inchangé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).</source>
        <translation>Contrôle d’intégrité : la page %1$d diffère (original %2$d×%3$d, résultat %4$d×%5$d).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Invalid API key (HTTP 401).</source>
        <translation>Clé d’API non valide (HTTP 401).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice Date</source>
        <translation>Date de facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Invoice No.</source>
        <translation>N° de facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Invoice date</source>
        <translation>Date de facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Invoice no.</source>
        <translation>N° de facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Invoice number</source>
        <translation>Numéro de facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a bank account or payment route given?</source>
        <translation>Un compte bancaire ou un moyen de paiement est-il indiqué ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a date for the repair given?</source>
        <translation>Une date de réparation est-elle indiquée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a delivery or start date named?</source>
        <translation>Une date de livraison ou de début est-elle indiquée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a new deadline given as a concrete date?</source>
        <translation>Un nouveau délai est-il indiqué sous forme de date précise ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a payment term named – a date or a number of days?</source>
        <translation>Un délai de paiement est-il indiqué – une date ou un nombre de jours ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a reference number given, if there is one?</source>
        <translation>Un numéro de référence est-il indiqué, s’il y en a un ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is a validity date given?</source>
        <translation>Une date de validité est-elle indiquée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is a written confirmation asked for?</source>
        <translation>Une confirmation écrite est-elle demandée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is an end date named – or “at the next possible date”?</source>
        <translation>Une date de fin est-elle indiquée – ou « à la prochaine échéance possible » ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every enclosure named?</source>
        <translation>Chaque pièce jointe est-elle nommée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every ground a checkable fact, not an opinion?</source>
        <translation>Chaque motif est-il un fait vérifiable, et non une opinion ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is every missed day named?</source>
        <translation>Chaque jour manqué est-il indiqué ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said from when it should apply?</source>
        <translation>Est-il dit à partir de quand cela doit s’appliquer ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is it said since when the defect has existed?</source>
        <translation>Est-il dit depuis quand le défaut existe ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is it visible what is NOT included?</source>
        <translation>Voit-on ce qui n’est PAS inclus ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the contract or customer number given?</source>
        <translation>Le numéro de contrat ou de client est-il indiqué ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the deadline named, and is it still met?</source>
        <translation>Le délai est-il indiqué, et est-il encore respecté ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the decision identified by reference and date?</source>
        <translation>La décision est-elle identifiée par sa référence et sa date ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the original invoice named by number and date?</source>
        <translation>La facture d’origine est-elle citée avec son numéro et sa date ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the outstanding amount stated?</source>
        <translation>Le montant restant dû est-il indiqué ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the price clearly stated, and is it visible whether it is net or gross?</source>
        <translation>Le prix est-il clairement indiqué, et voit-on s’il est HT ou TTC ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the request in one clear sentence?</source>
        <translation>La demande tient-elle en une phrase claire ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the request or question stated clearly, in one sentence?</source>
        <translation>La demande ou la question est-elle formulée clairement, en une phrase ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Is the room or part of the flat named?</source>
        <translation>La pièce ou la partie du logement est-elle indiquée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the service period named?</source>
        <translation>La période de prestation est-elle indiquée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is the text broken up by subheadings?</source>
        <translation>Le texte est-il structuré par des intertitres ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a heading?</source>
        <translation>Y a-t-il un titre ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Is there a subject line?</source>
        <translation>Y a-t-il une ligne d’objet ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Issuer</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time.</source>
        <translation>Il peut être retéléchargé à tout moment.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>It can be downloaded again at any time. The model folder is shared with other Veltane apps on this computer – they lose the model too.</source>
        <translation>Il peut être retéléchargé à tout moment. Le dossier des modèles est partagé avec les autres apps Veltane de cet ordinateur – elles perdent aussi le modèle.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>JSON in the prompt</source>
        <translation>JSON dans le prompt</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep running in the system tray when the window is closed (no taskbar entry)</source>
        <translation>Rester dans la zone de notification quand la fenêtre est fermée (sans entrée dans la barre des tâches)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Keep this computer awake while Quillmark is running</source>
        <translation>Garder cet ordinateur éveillé tant que Quillmark est ouvert</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Kind</source>
        <translation>Nature</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Knowledge Store name</source>
        <translation>Nom de la base de connaissances</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>LLM Source</source>
        <translation>Source du modèle de langage</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Language Model</source>
        <translation>Modèle de langage</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Last checked %@</source>
        <translation>Dernière vérification : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Last day to cancel</source>
        <translation>Dernier jour pour résilier</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Launch Quillmark at login</source>
        <translation>Lancer Quillmark à l’ouverture de session</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Leave empty to detect it automatically: asked from the provider where possible, otherwise a table of known models, otherwise 8192.</source>
        <translation>Laissez vide pour la détecter automatiquement : demandée au fournisseur quand c’est possible, sinon prise dans une table de modèles connus, sinon 8192.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Letter</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Licence: GPL-3.0-or-later</source>
        <translation>Licence : GPL-3.0-or-later</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Lines</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>List every deadline, notice period and due date mentioned, each with the document it comes from, sorted by date.</source>
        <translation>Liste chaque délai, préavis et date d’échéance mentionné, chacun avec le document dont il provient, trié par date.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of groups</source>
        <translation>Liste de groupes</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>List of texts</source>
        <translation>Liste de textes</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Loading AI model &quot;%@&quot; into memory (first use after launch) – this can take up to a minute …</source>
        <translation>Chargement du modèle d’IA « %@ » en mémoire (première utilisation après le lancement) – cela peut prendre jusqu’à une minute…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Loading the AI model – first use after launch …</source>
        <translation>Chargement du modèle d’IA – première utilisation après le lancement…</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Local Folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <source>Local Model (on-device)</source>
        <translation>Modèle local (sur l’appareil)</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Local model &quot;%@&quot; ready.</source>
        <translation>Modèle local « %@ » prêt.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d text tokens (plus image tokens not counted here).</source>
        <translation>Prompt du modèle local : %d tokens de texte (tokens d’image non comptés ici).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model prompt: %d tokens.</source>
        <translation>Prompt du modèle local : %d tokens.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model response: %1$d tokens (stopped by: %2$@).</source>
        <translation>Réponse du modèle local : %1$d tokens (arrêt : %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: up to %1$d tokens for the answer (%2$d used by the prompt).</source>
        <translation>Modèle local : jusqu’à %1$d tokens pour la réponse (%2$d utilisés par le prompt).</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>Local model: video %1$.1f s, %2$d frame(s) in %3$d clip(s).</source>
        <translation>Modèle local : vidéo de %1$.1f s, %2$d image(s) en %3$d clip(s).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Matter</source>
        <translation>Affaire</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Medication</source>
        <translation>Traitement médicamenteux</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Mileage</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model ID or search term</source>
        <translation>ID du modèle ou terme de recherche</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Model Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Model Source</source>
        <translation>Source du modèle</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Model download cancelled. Already downloaded parts are reused on the next attempt.</source>
        <translation>Téléchargement du modèle annulé. Les parties déjà téléchargées seront réutilisées à la prochaine tentative.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Model name and further options can be configured in Settings.</source>
        <translation>Le nom du modèle et d’autres options se règlent dans les réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Model re-read the text: %1$@ (%2$.0f %% of the recognized text kept).</source>
        <translation>Le modèle a relu le texte : %1$@ (%2$.0f %% du texte reconnu conservés).</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>Models could not be fetched: %@</source>
        <translation>Impossible de récupérer les modèles : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>More local AI</source>
        <translation>Plus d’IA locale</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>More options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</source>
        <translation>Plus d’options (Ollama, LM Studio, OpenRouter, OpenAI, Anthropic)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Most downloaded MLX models on Hugging Face</source>
        <translation>Modèles MLX les plus téléchargés sur Hugging Face</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move Processed Files Here</source>
        <translation>Déplacer ici les fichiers traités</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move or remove</source>
        <translation>Déplacer ou supprimer</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Move processed files to: %@</source>
        <translation>Déplacer les fichiers traités vers : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Move to Group</source>
        <translation>Déplacer vers un groupe</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Moved &quot;%1$@&quot; to &quot;%2$@&quot;.</source>
        <translation>« %1$@ » déplacé vers « %2$@ ».</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Must be a JSON object, e.g. {&quot;top_p&quot;: 0.9}.</source>
        <translation>Doit être un objet JSON, p. ex. {&quot;top_p&quot;: 0.9}.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreProjects.cpp"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>My First Project</source>
        <translation>Mon premier projet</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../data/com.veltane.quillmark.desktop"/>
        <source>Names, tags and files documents with a language model</source>
        <translation>Nomme, étiquette et classe des documents grâce à un modèle de langage</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Needs the switch above – without the image the model has nothing to compare against.</source>
        <translation>Nécessite l’interrupteur ci-dessus – sans l’image, le modèle n’a rien à comparer.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Neither text nor image data available – file left unchanged. Tip: enable multimodal mode in Settings.</source>
        <translation>Ni texte ni données d’image – fichier inchangé. Astuce : activez le mode multimodal dans les réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Never checked</source>
        <translation>Jamais vérifié</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Never recognized: no keywords</source>
        <translation>Jamais reconnu : aucun mot-clé</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreSchema.cpp"/>
        <source>New Chat</source>
        <translation>Nouvelle discussion</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>New Document Type</source>
        <translation>Nouveau type de document</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>New Field Set</source>
        <translation>Nouvel ensemble de champs</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Knowledge Store</source>
        <translation>Nouvelle base de connaissances</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>New deadline</source>
        <translation>Nouveau délai</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Appointment</source>
        <translation>Prochain rendez-vous</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Next Due</source>
        <translation>Prochaine échéance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No %@ API key set. Please check Settings.</source>
        <translation>Aucune clé d’API %@ définie. Veuillez vérifier les réglages.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>No Extraction</source>
        <translation>Pas d’extraction</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>No OpenRouter API key set. Please check Settings.</source>
        <translation>Aucune clé d’API OpenRouter définie. Veuillez vérifier les réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>No color (standard)</source>
        <translation>Pas de couleur (standard)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>No document date recognized – filename created without a date.</source>
        <translation>Aucune date de document reconnue – nom de fichier créé sans date.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>No excerpt matched the question closely enough – the documents may not cover it. If matches are filtered too strictly, lower the minimum similarity in Settings → Search.</source>
        <translation>Aucun extrait ne correspondait assez à la question – les documents ne la traitent peut-être pas. Si les correspondances sont filtrées trop strictement, baissez la similarité minimale dans Réglages → Recherche.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>No existing files to process</source>
        <translation>Aucun fichier existant à traiter</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>No fields read yet – click “Read Fields” first.</source>
        <translation>Aucun champ lu pour l’instant – cliquez d’abord sur « Lire les champs ».</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No folder selected</source>
        <translation>Aucun dossier sélectionné</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>No local model folder selected. Please choose one in Settings.</source>
        <translation>Aucun dossier de modèle local sélectionné. Veuillez en choisir un dans les réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>No matching field.</source>
        <translation>Aucun champ correspondant.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>No model in this list has all of the selected properties. Remove a filter – or look under “Custom” for a model from Hugging Face.</source>
        <translation>Aucun modèle de cette liste n’a toutes les propriétés sélectionnées. Retirez un filtre – ou cherchez sous « Personnalisé » un modèle de Hugging Face.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>No quick commands yet.</source>
        <translation>Pas encore de commandes rapides.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>No readable documents for a proposal.</source>
        <translation>Aucun document lisible pour une proposition.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/KBStoreError.cpp"/>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No readable text found in the document.</source>
        <translation>Aucun texte lisible trouvé dans le document.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>No searchable text found – OCR started (Vision) …</source>
        <translation>Aucun texte consultable trouvé – reconnaissance de texte (OCR) lancée…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>No secret store is available: the token is kept for this session only.</source>
        <translation>Aucun trousseau de secrets disponible : le jeton est conservé pour cette session uniquement.</translation>
    </message>
    <message>
        <source>No supported files (PDF/images) found in the selection.</source>
        <translation type="vanished">Aucun fichier pris en charge (PDF/images) trouvé dans la sélection.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>No supported files found in the selection. Quillmark reads PDFs, images, plain text and Markdown, Word (docx), OpenDocument text (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, e-mails (eml) and Pages, Numbers and Keynote files.</source>
        <translation>Aucun fichier pris en charge dans la sélection. Quillmark lit les PDF, les images, le texte brut et Markdown, Word (docx), le texte OpenDocument (odt), Excel (xlsx), PowerPoint (pptx), RTF, HTML, les e-mails (eml) ainsi que les fichiers Pages, Numbers et Keynote.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>No text</source>
        <translation>Pas de texte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>No text could be extracted.</source>
        <translation>Aucun texte n’a pu être extrait.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>No text recognized in the image.</source>
        <translation>Aucun texte reconnu dans l’image.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>No unfilled placeholders left</source>
        <translation>Plus aucun espace réservé à remplir</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/DimensionenWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/EinzelWahl.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <location filename="../CorvellanCore/widgets/receipts/WerteWahl.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Not found – skipped: %@</source>
        <translation>Introuvable – ignoré : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Not in the context</source>
        <translation>Hors du contexte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Not read yet</source>
        <translation>Pas encore lu</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Not saved: %@</source>
        <translation>Non enregistré : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Not supported on this computer.</source>
        <translation>Non pris en charge sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>Not valid JSON.</source>
        <translation>JSON non valide.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Note for school</source>
        <translation>Mot d’excuse pour l’école</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Nothing is downloaded or installed by Quillmark: get the new version from its page.</source>
        <translation>Quillmark ne télécharge ni n’installe rien : récupérez la nouvelle version sur sa page.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Nothing is installed without your consent. Quillmark only tells you about a new version; you download it yourself from its page.</source>
        <translation>Rien n’est installé sans votre accord. Quillmark vous signale seulement une nouvelle version ; vous la téléchargez vous-même depuis sa page.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Notice period</source>
        <translation>Délai de préavis</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Noticeably better image understanding than the 7B models – needs more memory and time</source>
        <translation>Compréhension des images nettement meilleure que les modèles 7B – nécessite plus de mémoire et de temps</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>Notification could not be displayed: %@</source>
        <translation>La notification n’a pas pu être affichée : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR complete (%d characters recognized).</source>
        <translation>Reconnaissance de texte terminée (%d caractères reconnus).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>OCR complete – searchable PDF saved (%d characters recognized).</source>
        <translation>Reconnaissance de texte terminée – PDF consultable enregistré (%d caractères reconnus).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRService.cpp"/>
        <source>OCR page %1$d/%2$d: %3$d text block(s) recognized.</source>
        <translation>OCR page %1$d/%2$d : %3$d bloc(s) de texte reconnu(s).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR started (Vision) for image: %@</source>
        <translation>Reconnaissance de texte (OCR) lancée pour l’image : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>OCR-recognized text on the image:
%@</source>
        <translation>Texte reconnu par OCR sur l’image :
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
        <translation>Contestation</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Office</source>
        <translation>Administration</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreVaults.cpp"/>
        <source>Older backups in the Backups folder still hold this data unencrypted. Delete them if the data must only exist in the vault.</source>
        <translation>Les anciennes sauvegardes du dossier Backups contiennent encore ces données non chiffrées. Supprimez-les si les données ne doivent exister que dans le coffre.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Older version – read again</source>
        <translation>Version plus ancienne – relire</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Ollama or LM Studio</source>
        <translation>Ollama ou LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>On which day or days?</source>
        <translation>Quel jour ou quels jours ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>On-device options run entirely on this computer — nothing leaves your computer.</source>
        <translation>Les options sur l’appareil s’exécutent entièrement sur cet ordinateur — rien ne quitte votre ordinateur.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Only enable if the configured model is multimodal (e.g. llava, gpt-4o, llama-3.2-vision). Otherwise only the OCR-recognized text is sent.</source>
        <translation>À activer uniquement si le modèle configuré est multimodal (p. ex. llava, gpt-4o, llama-3.2-vision). Sinon, seul le texte reconnu par OCR est envoyé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/HuggingFaceTokenField.cpp"/>
        <source>Only needed for models that require a Hugging Face account. The token stays on this computer and is only sent to %@.</source>
        <translation>Nécessaire seulement pour les modèles qui exigent un compte Hugging Face. Le jeton reste sur cet ordinateur et n’est envoyé qu’à %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Open Quillmark</source>
        <translation>Ouvrir Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Open amount</source>
        <translation>Montant dû</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Optional. These tags are applied to the file, where the file manager shows them, as soon as this type is recognized.</source>
        <translation>Facultatif. Ces étiquettes sont appliquées au fichier, là où le gestionnaire de fichiers les affiche, dès que ce type est reconnu.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>Order No.</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/Erinnerungen.cpp"/>
        <source>Otherwise it continues until %@</source>
        <translation>Sinon, il se poursuit jusqu’au %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Overwrite it with your version, or discard your changes? The other version is already in the list.</source>
        <translation>Remplacer par votre version ou abandonner vos modifications ? L’autre version est déjà dans la liste.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Own Image…</source>
        <translation>Image personnelle…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF already contains searchable text (%d characters).</source>
        <translation>Le PDF contient déjà du texte consultable (%d caractères).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>PDF contains no recognizable text – file left unchanged.</source>
        <translation>Le PDF ne contient aucun texte reconnaissable – fichier inchangé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>PDF · JPG · PNG · HEIC · GIF · TXT · MD — or drop onto the taskbar icon</source>
        <translation>PDF · JPG · PNG · HEIC · GIF · TXT · MD — ou déposez sur l’icône de la barre des tâches</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Pause Folder Watching</source>
        <translation>Suspendre la surveillance de dossier</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Payment reminder</source>
        <translation>Rappel de paiement</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Payment term</source>
        <translation>Conditions de paiement</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pin to the context</source>
        <translation>Épingler au contexte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Pinned – always in the context</source>
        <translation>Épinglé – toujours dans le contexte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ExistingFilesPrompt.cpp"/>
        <source>Process %lld existing files?</source>
        <translation>Traiter %lld fichiers existants ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Process Existing Files…</source>
        <translation>Traiter les fichiers existants…</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Processed files stay in the watched folder</source>
        <translation>Les fichiers traités restent dans le dossier surveillé</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Processing files …</source>
        <translation>Traitement des fichiers…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Processing stopped by user – %d file(s) still open. &quot;Resume&quot; continues.</source>
        <translation>Traitement arrêté par l’utilisateur – %d fichier(s) encore en attente. « Reprendre » continue.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>Processing stopped by user.</source>
        <translation>Traitement arrêté par l’utilisateur.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Project name</source>
        <translation>Nom du projet</translation>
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
        <translation>Proposer un rendez-vous</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Provider</source>
        <translation>Prestataire</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Providers (only)</source>
        <translation>Fournisseurs (uniquement)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/SpotlightIndexer.cpp"/>
        <source>Question &amp; answer</source>
        <translation>Question et réponse</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick Commands</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands (all knowledge stores)</source>
        <translation>Commandes rapides (toutes les bases de connaissances)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Quick commands of this knowledge store</source>
        <translation>Commandes rapides de cette base de connaissances</translation>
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
        <translation>Quillmark %1$@ est disponible – vous avez la %2$@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Quillmark Help</source>
        <translation>Aide de Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Quillmark ended twice in a row while working on %@ – the file is set aside and not queued again. To try it again, change it or hand it over again.</source>
        <translation>Quillmark s’est arrêté deux fois de suite pendant le traitement de %@ – le fichier est mis de côté et n’est pas remis en file d’attente. Pour réessayer, modifiez-le ou transmettez-le à nouveau.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Quillmark is up to date.</source>
        <translation>Quillmark est à jour.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Quillmark names your documents with AI: it recognizes the document type, suggests meaningful file names, applies tags and can write the extracted data next to the file. Free, and it can run entirely on your computer.</source>
        <translation>Quillmark nomme vos documents grâce à l’IA : il reconnaît le type de document, propose des noms de fichier parlants, applique des étiquettes et peut écrire les données extraites à côté du fichier. Gratuit, et il peut fonctionner entièrement sur votre ordinateur.</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>Quillmark names your files. Corvellan understands them.</source>
        <translation>Quillmark nomme vos fichiers. Corvellan les comprend.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark names, tags and files your documents – free, without limits. Three things it leaves to its bigger sibling:</source>
        <translation>Quillmark nomme, étiquette et classe vos documents – gratuitement, sans limite. Il laisse trois choses à son grand frère :</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Quillmark needs a language model to name your files – the recommended local model runs on this computer after a single download. You can switch models later in Settings.</source>
        <translation>Quillmark a besoin d’un modèle de langage pour nommer vos fichiers – le modèle local recommandé fonctionne sur cet ordinateur après un seul téléchargement. Vous pourrez changer de modèle plus tard dans les réglages.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quillmark started. Log file: %@</source>
        <translation>Quillmark démarré. Fichier journal : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Quillmark stays free. Corvellan is the bigger sibling for those who want to ask, evaluate and connect their documents.</source>
        <translation>Quillmark reste gratuit. Corvellan est le grand frère pour ceux qui veulent interroger, évaluer et connecter leurs documents.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Quit Quillmark</source>
        <translation>Quitter Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>Quitting with a loaded local model – skipping the model&apos;s teardown.</source>
        <translation>Fermeture avec un modèle local chargé – le démontage du modèle est ignoré.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Quote</source>
        <translation>Devis</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Rarely used fields (%d)</source>
        <translation>Champs peu utilisés (%d)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Re-reading with the model failed: %@ – the recognized text is used.</source>
        <translation>Échec de la relecture par le modèle : %@ – le texte reconnu est utilisé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Read the attached form as a table – optionally with a document type</source>
        <translation>Lire le formulaire joint comme tableau – éventuellement avec un type de document</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Read this image.</source>
        <translation>Lis cette image.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Reading forms</source>
        <translation>Lecture de formulaires</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Reads an attached form or photo as a table instead of answering a question. “/extract Invoice” reads it against a document type of that name.</source>
        <translation>Lit un formulaire ou une photo joints comme tableau au lieu de répondre à une question. « /extract Facture » le lit selon un type de document de ce nom.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Reads handwritten forms, but gets digits wrong often. A larger vision model is markedly better here.</source>
        <translation>Lit les formulaires manuscrits, mais se trompe souvent de chiffres. Un modèle de vision plus grand est nettement meilleur ici.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/Belegpruefung.cpp"/>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Ready – runs entirely on this computer, no download needed.</source>
        <translation>Prêt – s’exécute entièrement sur cet ordinateur, aucun téléchargement nécessaire.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Receipts</source>
        <translation>Justificatifs</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Received an empty or unexpected response from the LLM.</source>
        <translation>Réponse vide ou inattendue reçue du modèle de langage.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Recognition Keywords</source>
        <translation>Mots-clés de reconnaissance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Recognized text:
%@</source>
        <translation>Texte reconnu :
%@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <location filename="../Quillmark/shell/OnboardingCards.cpp"/>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Records every request to and response from the language model verbatim in debug.log. May contain document contents – enable only for troubleshooting.</source>
        <translation>Consigne mot pour mot dans debug.log chaque requête envoyée au modèle de langage et chaque réponse. Peut contenir le contenu des documents – à activer uniquement pour le dépannage.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Remove downloaded model from disk</source>
        <translation>Supprimer du disque le modèle téléchargé</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Remove field</source>
        <translation>Retirer le champ</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>Removed downloaded model &quot;%@&quot;.</source>
        <translation>Modèle téléchargé « %@ » supprimé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Renaming failed (%@) – requesting folder access …</source>
        <translation>Échec du renommage (%@) – demande d’accès au dossier…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Repair by</source>
        <translation>Réparation avant le</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Replace the current extraction prompt with this template?</source>
        <translation>Remplacer le prompt d’extraction actuel par ce modèle ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>Reply draft opened in your mail program – review and send it there.</source>
        <translation>Brouillon de réponse ouvert dans votre logiciel de messagerie – vérifiez-le et envoyez-le depuis celui-ci.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (formal)</source>
        <translation>Répondre favorablement (formel)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively (informal)</source>
        <translation>Répondre favorablement (informel)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Formal address, friendly and complete.</source>
        <translation>Réponds favorablement et accepte la demande. Vouvoiement, aimable et complet.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Reply positively and agree to the request. Informal, personal address, friendly and complete.</source>
        <translation>Réponds favorablement et accepte la demande. Tutoiement, ton personnel, aimable et complet.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset prompt to the default text?</source>
        <translation>Réinitialiser le prompt au texte par défaut ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Reset to Default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorImages.cpp"/>
        <source>Response with image was malformed – retrying with OCR text only.</source>
        <translation>La réponse avec image était mal formée – nouvel essai avec le texte OCR seul.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Resume (%d)</source>
        <translation>Reprendre (%d)</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Resume Folder Watching</source>
        <translation>Reprendre la surveillance de dossier</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessor.cpp"/>
        <source>Resuming – %d file(s) left.</source>
        <translation>Reprise – %d fichier(s) restant(s).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/AnswerResult.cpp"/>
        <source>Rewritten search question</source>
        <translation>Question de recherche reformulée</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Same model, same document types, nothing to set up twice.</source>
        <translation>Même modèle, mêmes types de document, rien à configurer deux fois.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Saves a small companion file next to every document processed via drag &amp; drop – same name, different extension (e.g. &quot;Invoice.pdf&quot; → &quot;Invoice.json&quot;). It contains everything the AI extracted: document type, tags, barcodes, extraction fields and the recognized text. The document itself remains untouched, and existing files are never overwritten.</source>
        <translation>Enregistre un petit fichier compagnon à côté de chaque document traité par glisser-déposer – même nom, autre extension (p. ex. « Facture.pdf » → « Facture.json »). Il contient tout ce que l’IA a extrait : type de document, étiquettes, codes-barres, champs d’extraction et texte reconnu. Le document lui-même reste intact, et les fichiers existants ne sont jamais écrasés.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/WahlGrundlage.cpp"/>
        <source>Search fields</source>
        <translation>Rechercher des champs</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Search …</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/Werbung.cpp"/>
        <source>See Corvellan</source>
        <translation>Découvrir Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ModelPickerSheet.cpp"/>
        <source>Select Model</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>Select a passage first.</source>
        <translation>Sélectionnez d’abord un passage.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Select this model</source>
        <translation>Choisir ce modèle</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Send crash reports to Veltane</source>
        <translation>Envoyer les rapports de plantage à Veltane</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>Send crash reports to Veltane?</source>
        <translation>Envoyer les rapports de plantage à Veltane ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Send images as Base64 directly to the LLM</source>
        <translation>Envoyer les images en Base64 directement au modèle de langage</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Sent with every request:</source>
        <translation>Envoyé avec chaque requête :</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Serve other apps</source>
        <translation>Servir d’autres apps</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>Server error (HTTP %1$d): %2$@</source>
        <translation>Erreur du serveur (HTTP %1$d) : %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Service</source>
        <translation>Prestation</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsWindow.cpp"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>Settings could not be saved: %@</source>
        <translation>Les réglages n’ont pas pu être enregistrés : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MainWindow.cpp"/>
        <source>Setup Assistant…</source>
        <translation>Assistant de configuration…</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: %1$d type(s) found, %2$d of this app&apos;s own added.</source>
        <translation>Types de document partagés : %1$d type(s) trouvé(s), %2$d type(s) propre(s) à cette app ajouté(s).</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: file created with %d type(s) of this app.</source>
        <translation>Types de document partagés : fichier créé avec %d type(s) de cette app.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the file %@ could not be written; this app&apos;s types will be merged at the next start.</source>
        <translation>Types de document partagés : le fichier %@ n’a pas pu être écrit ; les types de cette app seront fusionnés au prochain lancement.</translation>
    </message>
    <message>
        <location filename="../content/Dokumenttypablage.cpp"/>
        <source>Shared document types: the group container is not available – this app keeps its own types.</source>
        <translation>Types de document partagés : le conteneur de groupe n’est pas disponible – cette app conserve ses propres types.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Show Debug Log</source>
        <translation>Afficher le journal de débogage</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show Log File</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show icon in the system tray</source>
        <translation>Afficher l’icône dans la zone de notification</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Show log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Show notification when complete</source>
        <translation>Afficher une notification à la fin</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Shows a desktop notification once all dropped files have been processed.</source>
        <translation>Affiche une notification de bureau une fois tous les fichiers déposés traités.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file could not be saved: %@</source>
        <translation>Le fichier compagnon n’a pas pu être enregistré : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>Sidecar file saved: %@</source>
        <translation>Fichier compagnon enregistré : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when</source>
        <translation>Depuis quand</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Since when has it been like that?</source>
        <translation>Depuis quand est-ce ainsi ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention is not available: %@</source>
        <translation>La prévention de la mise en veille n’est pas disponible : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention off – this computer may go to sleep again.</source>
        <translation>Prévention de la mise en veille désactivée – cet ordinateur peut de nouveau se mettre en veille.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/SleepPreventer.cpp"/>
        <source>Sleep prevention on – this computer stays awake while Quillmark is running.</source>
        <translation>Prévention de la mise en veille activée – cet ordinateur reste éveillé tant que Quillmark est ouvert.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Smallest and fastest – good for short, well-structured documents</source>
        <translation>Le plus petit et le plus rapide – bon pour les documents courts et bien structurés</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Specialty</source>
        <translation>Spécialité</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammLayout.cpp"/>
        <source>Stacked Bars</source>
        <translation>Barres empilées</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Start Using Quillmark</source>
        <translation>Commencer à utiliser Quillmark</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>Still in the text: %@</source>
        <translation>Encore dans le texte : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stop processing</source>
        <translation>Arrêter le traitement</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Stopped by user: %@ – the file stays in the queue.</source>
        <translation>Arrêté par l’utilisateur : %@ – le fichier reste dans la file d’attente.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailIntegrationSettings.cpp"/>
        <source>Suggest a short call or meeting to discuss the matter, offer two time windows.</source>
        <translation>Propose un court appel ou une réunion pour discuter de l’affaire, avec deux créneaux.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Summarize the relevant documents in five bullet points. Name the source for each point.</source>
        <translation>Résume les documents pertinents en cinq points. Indique la source de chaque point.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Summary of the earlier conversation – stands in for the older turns in the prompt</source>
        <translation>Résumé de la conversation précédente – remplace les échanges plus anciens dans le prompt</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/ProjectEditorSheet.cpp"/>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMProvider.cpp"/>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>System model (on-device)</source>
        <translation>Modèle système (sur l’appareil)</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>System model (on-device) prompt: %d tokens.</source>
        <translation>Prompt du modèle système (sur l’appareil) : %d tokens.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Tag for every processed file</source>
        <translation>Étiquette pour chaque fichier traité</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Tags could not be set: %@</source>
        <translation type="vanished">Les étiquettes n’ont pas pu être appliquées : %@</translation>
    </message>
    <message>
        <source>Tags set (%1$@): %2$@</source>
        <translation type="vanished">Étiquettes appliquées (%1$@) : %2$@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Take out of the context</source>
        <translation>Retirer du contexte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Termination date</source>
        <translation>Date de résiliation</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Test AI model connection</source>
        <translation>Tester la connexion au modèle d’IA</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>Testing …</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text extracted from %1$@ (%2$d characters).</source>
        <translation>Texte extrait de %1$@ (%2$d caractères).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Text file read (%d characters).</source>
        <translation>Fichier texte lu (%d caractères).</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition cannot start: the language data for the document&apos;s languages is missing or damaged.</source>
        <translation>La reconnaissance de texte ne peut pas démarrer : les données linguistiques des langues du document sont absentes ou endommagées.</translation>
    </message>
    <message>
        <location filename="../platform/TextRecognizer.cpp"/>
        <source>Text recognition failed.</source>
        <translation>La reconnaissance de texte a échoué.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>Text recognition found nothing – the model read the image itself (unchecked).</source>
        <translation>La reconnaissance de texte n’a rien trouvé – le modèle a lu l’image lui-même (non vérifié).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorNaming.cpp"/>
        <source>Text truncated to %d characters for the LLM request.</source>
        <translation>Texte tronqué à %d caractères pour la requête au modèle de langage.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The API key is only needed if &quot;Require API key&quot; is enabled under LM Studio&apos;s server settings.</source>
        <translation>La clé d’API n’est nécessaire que si « Require API key » est activé dans les réglages du serveur de LM Studio.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The API key is sent unencrypted (http://) to %@. Use https:// for servers on other computers.</source>
        <translation>La clé d’API est envoyée non chiffrée (http://) à %@. Utilisez https:// pour les serveurs situés sur d’autres ordinateurs.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The LLM response could not be read as JSON: %@</source>
        <translation>La réponse du modèle de langage n’a pas pu être lue comme du JSON : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The PDF context could not be created.</source>
        <translation>Le contexte PDF n’a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF could not be opened.</source>
        <translation>Le PDF n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF file is empty.</source>
        <translation>Le fichier PDF est vide.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is damaged and could not be opened.</source>
        <translation>Le PDF est endommagé et n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The PDF is password-protected and could not be opened.</source>
        <translation>Le PDF est protégé par un mot de passe et n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The URL is not valid.</source>
        <translation>L’URL n’est pas valide.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The analysis prompt tells the language model how to read a dropped document: which date, document type and details to derive for the file name. Change it only if the naming does not fit your documents. The placeholder {{DOKUMENTTEXT}} is replaced with the recognized document text and must stay; the result must still be JSON with the fields &quot;date&quot;, &quot;type&quot; and &quot;details&quot;.</source>
        <translation>Le prompt d’analyse indique au modèle de langage comment lire un document déposé : quelle date, quel type de document et quels détails en déduire pour le nom du fichier. Ne le modifiez que si le nommage ne convient pas à vos documents. L’espace réservé {{DOKUMENTTEXT}} est remplacé par le texte reconnu du document et doit rester ; le résultat doit toujours être du JSON avec les champs &quot;date&quot;, &quot;type&quot; et &quot;details&quot;.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The answer was stopped.</source>
        <translation>La réponse a été arrêtée.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The attached image could not be read.</source>
        <translation>L’image jointe n’a pas pu être lue.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The built-in text recognition is fast and reproducible, but it tears tables apart and mixes up the reading order. The model gets the image AND the recognized text and corrects only what is clearly wrong – tables become Markdown.</source>
        <translation>La reconnaissance de texte intégrée est rapide et reproductible, mais elle déchire les tableaux et mélange l’ordre de lecture. Le modèle reçoit l’image ET le texte reconnu et ne corrige que ce qui est manifestement faux – les tableaux deviennent du Markdown.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The configured server URL is invalid. Please check Settings.</source>
        <translation>L’URL du serveur configurée n’est pas valide. Veuillez vérifier les réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The damaged settings file was kept as %@.</source>
        <translation>Le fichier de réglages endommagé a été conservé sous %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/NotificationManager.cpp"/>
        <source>The desktop&apos;s notification service is not available.</source>
        <translation>Le service de notifications du bureau n’est pas disponible.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The document store was indexed with a different embedding model. Please re-index in Settings.</source>
        <translation>La base documentaire a été indexée avec un autre modèle d&apos;embeddings. Veuillez la réindexer dans les Réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The document text above is arranged BY POSITION: one line of the form per line, cells separated by &quot; | &quot;, and behind each cell its horizontal position on the sheet in percent. Cells with a similar position belong to the same column, even across lines. This arrangement comes from measured coordinates, not from an interpretation — trust it for what belongs together. A cell that is missing from a line was not readable: that field is null, and you must not shift the remaining cells to fill the gap.</source>
        <translation>Le texte du document ci-dessus est disposé PAR POSITION : une ligne du formulaire par ligne, les cellules séparées par &quot; | &quot;, et derrière chaque cellule sa position horizontale sur la feuille en pour cent. Les cellules de position voisine appartiennent à la même colonne, même d’une ligne à l’autre. Cette disposition provient de coordonnées mesurées, pas d’une interprétation — fie-toi à elle pour ce qui va ensemble. Une cellule absente d’une ligne n’était pas lisible : ce champ vaut null, et tu ne dois pas décaler les autres cellules pour combler le vide.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>The document type, key details and any barcodes are recognized automatically.</source>
        <translation>Le type de document, les informations clés et les éventuels codes-barres sont reconnus automatiquement.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The documents are renamed according to your rules, and tags are applied where configured.</source>
        <translation>Les documents sont renommés selon vos règles, et des étiquettes sont appliquées là où c’est configuré.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The download could not be saved: %@</source>
        <translation>Le téléchargement n’a pas pu être enregistré : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The download of “%@” from the model hub failed or arrived damaged. Please try again.</source>
        <translation>Le téléchargement de « %@ » depuis le hub de modèles a échoué ou est arrivé endommagé. Veuillez réessayer.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelManager.cpp"/>
        <source>The downloaded model &quot;%@&quot; could not be removed completely.</source>
        <translation>Le modèle téléchargé « %@ » n’a pas pu être entièrement supprimé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The embedding model returned no vector for the text, so the documents could not be searched.</source>
        <translation>Le modèle d&apos;embeddings n&apos;a renvoyé aucun vecteur pour le texte ; les documents n&apos;ont donc pas pu être parcourus.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The extra parameters in Settings can&apos;t be used: %@</source>
        <translation>Les paramètres supplémentaires des réglages ne sont pas utilisables : %@</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>The file contains no document types.</source>
        <translation>Le fichier ne contient aucun type de document.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/MediaTranscriber.cpp"/>
        <source>The file contains no readable audio track.</source>
        <translation>Le fichier ne contient aucune piste audio lisible.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>The file could not be read as a document-type export.</source>
        <translation>Le fichier n’a pas pu être lu comme un export de types de document.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader could not be started. The file was left unchanged.</source>
        <translation>Le fichier n’a pas pu être lu : son processus de lecture n’a pas pu démarrer. Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader did not finish within %d seconds. The file was left unchanged.</source>
        <translation>Le fichier n’a pas pu être lu : son processus de lecture n’a pas terminé en %d secondes. Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader ended unexpectedly (exit code %d). The file was left unchanged.</source>
        <translation>Le fichier n’a pas pu être lu : son processus de lecture s’est arrêté de façon inattendue (code de sortie %d). Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader gave an answer that could not be understood. The file was left unchanged.</source>
        <translation>Le fichier n’a pas pu être lu : son processus de lecture a donné une réponse incompréhensible. Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader stopped (%@). The file was left unchanged.</source>
        <translation>Le fichier n’a pas pu être lu : son processus de lecture s’est interrompu (%@). Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>The file could not be read: its reader used more memory than allowed. The file was left unchanged.</source>
        <translation>Le fichier n’a pas pu être lu : son processus de lecture a utilisé plus de mémoire que permis. Le fichier est resté inchangé.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The file has no video track.</source>
        <translation>Le fichier n’a pas de piste vidéo.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The file was changed while it was being read – the newer file is kept.</source>
        <translation>Le fichier a été modifié pendant sa lecture – le fichier le plus récent est conservé.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/UserDefaults.cpp"/>
        <source>The folder %@ cannot be created.</source>
        <translation>Le dossier %@ ne peut pas être créé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OCRError.cpp"/>
        <source>The image could not be loaded.</source>
        <translation>L’image n’a pas pu être chargée.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>The language model in use – change it in Settings.</source>
        <translation>Le modèle de langage utilisé – modifiez-le dans les réglages.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>The language model reads: it names your documents, recognizes their type and extracts fields. It is the part that thinks – choose it here.</source>
        <translation>Le modèle de langage lit : il nomme vos documents, reconnaît leur type et extrait des champs. C’est la partie qui réfléchit – choisissez-le ici.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model did not finish within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>Le modèle local n’a pas terminé en %d s. La réponse a été abandonnée ; vérifiez la pression mémoire de cet ordinateur (moniteur système) et la taille du modèle.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model produced no token within %d s. The answer was abandoned; check memory pressure on this computer (system monitor) and the model size.</source>
        <translation>Le modèle local n’a produit aucun token en %d s. La réponse a été abandonnée ; vérifiez la pression mémoire de cet ordinateur (moniteur système) et la taille du modèle.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LocalModelRoute.cpp"/>
        <source>The local model runtime is not available in this version. Please choose another provider in Settings.</source>
        <translation>L’environnement d’exécution des modèles locaux n’est pas disponible dans cette version. Veuillez choisir un autre fournisseur dans les réglages.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” could not be loaded or run: its files are incomplete, damaged or of a kind the local runtime does not support.</source>
        <translation>Le modèle local « %@ » n’a pas pu être chargé ni exécuté : ses fichiers sont incomplets, endommagés ou d’un type que l’environnement d’exécution local ne prend pas en charge.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The local model “%@” is not downloaded yet. Please download it in Settings.</source>
        <translation>Le modèle local « %@ » n’est pas encore téléchargé. Veuillez le télécharger dans les réglages.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The mail draft could not be created: %@</source>
        <translation>Le brouillon de courriel n’a pas pu être créé : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model added numbers that are not in the recognized text: %@ – check them.</source>
        <translation>Le modèle a ajouté des nombres absents du texte reconnu : %@ – vérifiez-les.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>The model did not answer this point.</source>
        <translation>Le modèle n’a pas répondu à ce point.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatzvorschlag.cpp"/>
        <source>The model did not answer with a usable field list.</source>
        <translation>Le modèle n’a pas répondu avec une liste de champs exploitable.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CoreBridge.cpp"/>
        <source>The model did not take the image.</source>
        <translation>Le modèle n’a pas accepté l’image.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub has no model “%@”.</source>
        <translation>Le hub de modèles n’a aucun modèle « %@ ».</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>The model hub refused access to &quot;%@&quot;: it is private or gated. Accept its terms on the hub and enter your access token in Settings.</source>
        <translation>Le hub de modèles a refusé l’accès à « %@ » : il est privé ou soumis à conditions. Acceptez ses conditions sur le hub et saisissez votre jeton d’accès dans les réglages.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The model is stored locally and runs entirely on this computer.</source>
        <translation>Le modèle est stocké localement et s’exécute entièrement sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The model returned nothing.</source>
        <translation>Le modèle n’a rien renvoyé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractorChecks.cpp"/>
        <source>The model returned unreadable values in number fields – they were set to null.</source>
        <translation>Le modèle a renvoyé des valeurs illisibles dans des champs numériques – elles ont été mises à null.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer gave no date, type or details – the file keeps its name.</source>
        <translation>La réponse du modèle ne donne ni date, ni type, ni détails – le fichier garde son nom.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer has no &quot;filename&quot;.</source>
        <translation>La réponse du modèle ne contient pas de « filename ».</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>The model&apos;s answer was not valid JSON.</source>
        <translation>La réponse du modèle n’était pas du JSON valide.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>The model&apos;s re-read differed too much from the recognized text (%.0f %% kept) – the recognized text was kept.</source>
        <translation>La relecture du modèle s’écartait trop du texte reconnu (%.0f %% conservés) – le texte reconnu a été gardé.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The network connection was lost.</source>
        <translation>La connexion réseau a été interrompue.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The on-device model is still downloading. Please try again shortly.</source>
        <translation>Le modèle sur l’appareil est encore en cours de téléchargement. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <location filename="../platform/LoginItem.cpp"/>
        <source>The program&apos;s path cannot be written into an autostart entry.</source>
        <translation>Le chemin du programme ne peut pas être écrit dans une entrée de démarrage automatique.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>The prompt contains no readable JSON structure, so the fields can only be edited in the text.</source>
        <translation>Le prompt ne contient aucune structure JSON lisible ; les champs ne peuvent donc être modifiés que dans le texte.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reminders/SmartQueryParser.cpp"/>
        <source>The query is nested too deeply.</source>
        <translation>La requête est trop profondément imbriquée.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>The reply is too long to hand to the mail program.</source>
        <translation>La réponse est trop longue pour être transmise au logiciel de messagerie.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>The same as “/extract”</source>
        <translation>Identique à « /extract »</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>The same as “/extract” – the second name exists because it is what the REST API calls this.</source>
        <translation>Identique à « /extract » – le second nom existe parce que c’est ainsi que l’API REST l’appelle.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>The selected AI model cannot process photos. Choose a local model with image recognition or a cloud model in Settings.</source>
        <translation>Le modèle d&apos;IA choisi ne peut pas traiter les photos. Choisissez dans les Réglages un modèle local avec reconnaissance d&apos;images ou un modèle cloud.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftEngine.cpp"/>
        <source>The selected AI model cannot write documents.</source>
        <translation>Le modèle d’IA sélectionné ne sait pas rédiger de documents.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The selected local model is text-only and can&apos;t use images.</source>
        <translation>Le modèle local sélectionné ne traite que du texte et ne peut pas utiliser d’images.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>The selected model (%@) cannot see images – only the recognized text was used.</source>
        <translation>Le modèle sélectionné (%@) ne voit pas les images – seul le texte reconnu a été utilisé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.</source>
        <translation>Le modèle sélectionné (%@) ne voit pas les images. L’image n’a pas été analysée – choisissez dans les réglages un modèle qui prend en charge les images.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected to an address that cannot be used.</source>
        <translation>Le serveur a redirigé vers une adresse inutilisable.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server redirected too many times.</source>
        <translation>Le serveur a redirigé trop de fois.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>The server reported no models.</source>
        <translation>Le serveur n’a indiqué aucun modèle.</translation>
    </message>
    <message>
        <location filename="../platform/HttpClient.cpp"/>
        <source>The server&apos;s answer is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>The smallest model here that reads images – quick, and good enough for clean scans</source>
        <translation>Le plus petit modèle ici qui lit les images – rapide, et suffisant pour des scans nets</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is currently unavailable.</source>
        <translation>Le modèle système (sur l’appareil) est actuellement indisponible.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>The system model (on-device) is not enabled. Please enable it in the system settings.</source>
        <translation>Le modèle système (sur l’appareil) n’est pas activé. Veuillez l’activer dans les réglages du système.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is not supported on this computer.</source>
        <translation>Le modèle système (sur l’appareil) n’est pas pris en charge sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/foundation/LLMError.cpp"/>
        <source>The system model (on-device) is still preparing. Please try again shortly.</source>
        <translation>Le modèle système (sur l’appareil) est encore en préparation. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <location filename="../Quillmark/FoundationModelsClient.cpp"/>
        <source>The system model (on-device) is text-only – image ignored, OCR text still used.</source>
        <translation>Le modèle système (sur l’appareil) ne traite que du texte – image ignorée, le texte OCR est toujours utilisé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>The system model in this version can only process text and PDF documents – not photos or images. If you want to analyze images, [click here](quillmark://vision-models) to download a suitable model.</source>
        <translation>Dans cette version, le modèle système ne peut traiter que des documents texte et PDF – ni photos ni images. Pour analyser des images, [cliquez ici](quillmark://vision-models) afin de télécharger un modèle adapté.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The target folder is no longer accessible – processed files stay in the watched folder.</source>
        <translation>Le dossier de destination n’est plus accessible – les fichiers traités restent dans le dossier surveillé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>The text file is empty – file left unchanged.</source>
        <translation>Le fichier texte est vide – fichier inchangé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>The update check failed.</source>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed answered with HTTP status %d.</source>
        <translation>Le flux de mises à jour a répondu avec le statut HTTP %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed could not be loaded: %@</source>
        <translation>Le flux de mises à jour n’a pas pu être chargé : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is larger than %d MiB.</source>
        <translation>Le flux de mises à jour dépasse %d Mio.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not an appcast (an RSS feed of releases).</source>
        <translation>Le flux de mises à jour n’est pas un appcast (un flux RSS de versions).</translation>
    </message>
    <message>
        <source>The update feed is not valid XML (line %1$d: %2$@).</source>
        <translation type="vanished">Le flux de mises à jour n’est pas du XML valide (ligne %1$d : %2$@).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed is not valid XML (line %d).</source>
        <translation>Le flux de mises à jour n’est pas du XML valide (ligne %d).</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed lists no release with a version.</source>
        <translation>Le flux de mises à jour ne contient aucune version numérotée.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed must be an https address, not &quot;%@&quot;.</source>
        <translation>Le flux de mises à jour doit être une adresse https, pas « %@ ».</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdateChecker.cpp"/>
        <source>The update feed was redirected away from https.</source>
        <translation>Le flux de mises à jour a été redirigé hors de https.</translation>
    </message>
    <message>
        <location filename="../runtime/Videobilder.cpp"/>
        <source>The video could not be read – no frame could be extracted.</source>
        <translation>La vidéo n’a pas pu être lue – aucune image n’a pu en être extraite.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>The watched folder is no longer accessible. Please choose it again.</source>
        <translation>Le dossier surveillé n’est plus accessible. Veuillez le choisir à nouveau.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeImportSheet.cpp"/>
        <source>These document types already exist with different settings. Skipping keeps yours; everything else was adopted silently.</source>
        <translation>Ces types de document existent déjà avec d’autres réglages. Ignorer conserve les vôtres ; tout le reste a été repris sans autre message.</translation>
    </message>
    <message>
        <location filename="../Quillmark/AppSettings.cpp"/>
        <source>These fields are set by the app and can&apos;t be overridden here: %@.</source>
        <translation>Ces champs sont définis par l’app et ne peuvent pas être remplacés ici : %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/QuillmarkApp.cpp"/>
        <source>This build has no update feed, so it cannot look for updates.</source>
        <translation>Cette version n’a pas de flux de mises à jour et ne peut donc pas en rechercher.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>This command reads an attached image. Attach a photo or scan first – then “/extract” reads it as a table.</source>
        <translation>Cette commande lit une image jointe. Joignez d’abord une photo ou un scan – ensuite « /extract » la lit comme tableau.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>This desktop has no system tray, so Quillmark can&apos;t keep running in it. Closing the window quits the app unless a folder is watched.</source>
        <translation>Ce bureau n’a pas de zone de notification, Quillmark ne peut donc pas y rester actif. Fermer la fenêtre quitte l’app, sauf si un dossier est surveillé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>This document type was changed in another app meanwhile.</source>
        <translation>Ce type de document a été modifié entre-temps dans une autre app.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>This download is missing “processor_config.json” – without it the model is loaded as text-only and images are dropped. Delete it and download it again, or choose another model.</source>
        <translation>Il manque « processor_config.json » à ce téléchargement – sans lui, le modèle est chargé pour le texte seul et les images sont ignorées. Supprimez-le et retéléchargez-le, ou choisissez un autre modèle.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file is not a Corvellan document-type export.</source>
        <translation>Ce fichier n’est pas un export de types de document de Corvellan.</translation>
    </message>
    <message>
        <location filename="../content/DocumentTypeArchive.cpp"/>
        <source>This file uses document-type format %d, which this version cannot read.</source>
        <translation>Ce fichier utilise le format de types de document %d, que cette version ne sait pas lire.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/extraction/OfficeTextExtractor.cpp"/>
        <source>This iWork document contains no preview – please export it as PDF and add that.</source>
        <translation>Ce document iWork ne contient pas d’aperçu – veuillez l’exporter en PDF et ajouter ce dernier.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>This is a filled-in form. Return its content as JSON and nothing else.

Build the keys from the form&apos;s OWN labels: lower case, no spaces, no umlauts. Fields that appear once (name, date, number of the sheet) go at the top level. A table whose lines repeat goes into an array named &quot;rows&quot;, one object per line, with the same keys in every line.

Every field holds EXACTLY ONE piece of information. Where two things stand next to each other on the sheet – a number and a time, a name and a code – give each one its own key rather than putting both into one. A field whose value reads like two answers is a mistake.

Where a table counts quantities, use exactly the names &quot;total&quot; (the whole amount of the line), &quot;ok&quot; and &quot;nok&quot; INSTEAD of the form&apos;s own wording for those three columns, so a sum can be checked. Never write such a column twice under two names.

Read every value. Calculate nothing. A value you cannot read with confidence is null – never a guess and never a computed number.

{{DOKUMENTTEXT}}</source>
        <translation>Ceci est un formulaire rempli. Renvoie son contenu en JSON et rien d’autre.

Forme les clés à partir des PROPRES libellés du formulaire : en minuscules, sans espaces, sans trémas. Les champs qui apparaissent une seule fois (nom, date, numéro de la feuille) vont au niveau supérieur. Un tableau dont les lignes se répètent va dans un tableau nommé &quot;rows&quot;, un objet par ligne, avec les mêmes clés à chaque ligne.

Chaque champ contient EXACTEMENT UNE information. Là où deux choses se trouvent côte à côte sur la feuille – un nombre et une heure, un nom et un code –, donne à chacune sa propre clé plutôt que de les mettre toutes les deux dans une seule. Un champ dont la valeur se lit comme deux réponses est une erreur.

Là où un tableau compte des quantités, utilise exactement les noms &quot;total&quot; (la quantité totale de la ligne), &quot;ok&quot; et &quot;nok&quot; AU LIEU des intitulés du formulaire pour ces trois colonnes, afin qu’une somme puisse être vérifiée. N’écris jamais une telle colonne deux fois sous deux noms.

Lis chaque valeur. Ne calcule rien. Une valeur que tu ne peux pas lire avec certitude vaut null – jamais une supposition ni un nombre calculé.

{{DOKUMENTTEXT}}</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/ProcessingError.cpp"/>
        <source>This is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>This list reads the JSON structure in the prompt. Renaming, changing a type, adding, moving or removing a field rewrites only that structure – the notes around it stay as they are. Each name becomes a key in the result and a column in the file list; a hint is written as the placeholder of a text field and the model follows it.</source>
        <translation>Cette liste lit la structure JSON du prompt. Renommer, changer un type, ajouter, déplacer ou retirer un champ ne réécrit que cette structure – les notes qui l’entourent restent telles quelles. Chaque nom devient une clé du résultat et une colonne de la liste des fichiers ; une indication est écrite comme texte indicatif d’un champ texte, et le modèle la suit.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/retrieval/RAGError.cpp"/>
        <source>This project&apos;s document store is empty. Add documents to the project first.</source>
        <translation>La base documentaire de ce projet est vide. Ajoutez d&apos;abord des documents au projet.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>This prompt runs as a second step as soon as a document of this type is recognized; the result is written into the sidecar file (JSON or CSV) next to the document – only if a sidecar file is switched on in the Filing settings. Define the desired fields directly as a JSON structure in the prompt. The placeholder %@ is replaced with the document text; recognized QR codes/barcodes are appended automatically. Leave empty to disable extraction for this document type.</source>
        <translation>Ce prompt s’exécute en seconde étape dès qu’un document de ce type est reconnu ; le résultat est écrit dans le fichier compagnon (JSON ou CSV) à côté du document – seulement si un fichier compagnon est activé dans les réglages de Classement. Définissez les champs souhaités directement sous forme de structure JSON dans le prompt. L’espace réservé %@ est remplacé par le texte du document ; les QR codes et codes-barres reconnus sont ajoutés automatiquement. Laissez vide pour désactiver l’extraction pour ce type de document.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStore.h"/>
        <location filename="../CorvellanCore/knowledge/KnowledgeBaseStoreDrafts.cpp"/>
        <source>This vault is locked.</source>
        <translation>Ce coffre est verrouillé.</translation>
    </message>
    <message>
        <location filename="../Quillmark/LLMClient.cpp"/>
        <source>Tokens used: %1$d prompt, %2$d completion.</source>
        <translation>Tokens utilisés : %1$d pour le prompt, %2$d pour la réponse.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Too small for “Compose documents” – it does not hold a contract together. Fine for the rest.</source>
        <translation>Trop petit pour « Rédaction de documents » – il ne tient pas un contrat d’un bout à l’autre. Convient pour le reste.</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Top level</source>
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotModell.cpp"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegExport.cpp"/>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/chat/ChatBefehle.cpp"/>
        <source>Translate without searching the knowledge store – optionally “/translate English”</source>
        <translation>Traduire sans chercher dans la base de connaissances – éventuellement « /translate anglais »</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Translates without searching the knowledge store. “/translate” alone takes the last answer, “/translate English” sets the target language, “/translate English &lt;text&gt;” translates that text. With a document attached, the document is translated.</source>
        <translation>Traduit sans chercher dans la base de connaissances. « /translate » seul prend la dernière réponse, « /translate anglais » fixe la langue cible, « /translate anglais &lt;texte&gt; » traduit ce texte. Si un document est joint, c’est le document qui est traduit.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Treatment</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Tried on handwritten forms: read every line correctly.</source>
        <translation>Essayé sur des formulaires manuscrits : chaque ligne lue correctement.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <location filename="../Quillmark/doctypes/PromptfeldEditor.cpp"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unknown file type: %@</source>
        <translation>Type de fichier inconnu : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/ChatBefehlsAnsichten.cpp"/>
        <source>Unpin from the context</source>
        <translation>Détacher du contexte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorDispatch.cpp"/>
        <source>Unsupported file type (%@) – only PDF, images and text files are processed.</source>
        <translation>Type de fichier non pris en charge (%@) – seuls les PDF, les images et les fichiers texte sont traités.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update available: Quillmark %@.</source>
        <translation>Mise à jour disponible : Quillmark %@.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Update check failed: %@</source>
        <translation>Échec de la recherche de mises à jour : %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Use a local server you already have running</source>
        <translation>Utiliser un serveur local qui tourne déjà chez vous</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>Use as fallback for unrecognized documents</source>
        <translation>Utiliser comme repli pour les documents non reconnus</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypesPage.cpp"/>
        <source>Use name as keyword</source>
        <translation>Utiliser le nom comme mot-clé</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/SandboxFolderAccess.cpp"/>
        <source>Used saved folder access for &quot;%@&quot;.</source>
        <translation>Accès enregistré au dossier « %@ » utilisé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT</source>
        <translation>TVA</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Belegfelder.cpp"/>
        <source>VAT ID</source>
        <translation>N° de TVA</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Valid Until</source>
        <translation>Valable jusqu’au</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/DraftFacts.cpp"/>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <location filename="../CorvellanCore/fields/FieldSuggestions.cpp"/>
        <source>Valid until</source>
        <translation>Valable jusqu’au</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegPivotAnsicht.cpp"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Vehicle</source>
        <translation>Véhicule</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %1$@ (%2$@)</source>
        <translation>Version %1$@ (%2$@)</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/AdvancedPage.cpp"/>
        <location filename="../Quillmark/shell/AboutPanel.cpp"/>
        <source>Version %@</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/UpdaterService.cpp"/>
        <source>Version %@ is the newest version.</source>
        <translation>La version %@ est la plus récente.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>View on Hugging Face</source>
        <translation>Voir sur Hugging Face</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/ExtractedField.cpp"/>
        <source>Warranty until</source>
        <translation>Garantie jusqu’au</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch This Folder</source>
        <translation>Surveiller ce dossier</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>Watch a folder</source>
        <translation>Surveiller un dossier</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d existing file(s) queued on request.</source>
        <translation>Dossier surveillé : %d fichier(s) existant(s) mis en file d’attente à la demande.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d new file(s) queued.</source>
        <translation>Dossier surveillé : %d nouveau(x) fichier(s) mis en file d’attente.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: %d unfinished file(s) queued again.</source>
        <translation>Dossier surveillé : %d fichier(s) inachevé(s) remis en file d’attente.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: could not save access to &quot;%@&quot;: %@</source>
        <translation>Dossier surveillé : l’accès à « %@ » n’a pas pu être enregistré : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watched folder: saved folder is no longer accessible.</source>
        <translation>Dossier surveillé : le dossier enregistré n’est plus accessible.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/MenuBarExtra.cpp"/>
        <source>Watching &quot;%@&quot;</source>
        <translation>Surveillance de « %@ »</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching &quot;%@&quot; – click to open the folder in the file manager</source>
        <translation>Surveillance de « %@ » – cliquez pour ouvrir le dossier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/WatchFolderMonitor.cpp"/>
        <source>Watching folder &quot;%@&quot; – new files are processed automatically.</source>
        <translation>Surveillance du dossier « %@ » – les nouveaux fichiers sont traités automatiquement.</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/ProcessingView.cpp"/>
        <source>Watching “%@”</source>
        <translation>Surveillance de « %@ »</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>Welcome to Quillmark</source>
        <translation>Bienvenue dans Quillmark</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>What Corvellan adds</source>
        <translation>Ce qu’apporte Corvellan</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>What Quillmark does not do</source>
        <translation>Ce que Quillmark ne fait pas</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is being invoiced?</source>
        <translation>Quel montant est facturé ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What amount is open?</source>
        <translation>Quel montant reste dû ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you applying for?</source>
        <translation>Que demandez-vous ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What are you objecting to?</source>
        <translation>Que contestez-vous ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What are you offering?</source>
        <translation>Que proposez-vous ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What date?</source>
        <translation>Quelle date ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/FilingPage.cpp"/>
        <source>What happens with processed files: everything you drop onto the window or place in the watched folder is renamed and tagged. Here you set what else happens – a companion file with the extracted data, a notification, the watched folder itself, and whether the app stays available in the system tray and after login.</source>
        <translation>Ce qui arrive aux fichiers traités : tout ce que vous déposez sur la fenêtre ou placez dans le dossier surveillé est renommé et étiqueté. Ici, vous réglez ce qui se passe en plus – un fichier compagnon avec les données extraites, une notification, le dossier surveillé lui-même, et si l’app reste disponible dans la zone de notification et après l’ouverture de session.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What invoice date?</source>
        <translation>Quelle date de facture ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is being cancelled?</source>
        <translation>Qu’est-ce qui est résilié ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is broken?</source>
        <translation>Qu’est-ce qui est en panne ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What is it about?</source>
        <translation>De quoi s’agit-il ?</translation>
    </message>
    <message>
        <location filename="../Quillmark/ui/HilfeKnopf.cpp"/>
        <source>What is this?</source>
        <translation>Qu’est-ce que c’est ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What is wrong about it?</source>
        <translation>Qu’est-ce qui ne va pas ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What price?</source>
        <translation>Quel prix ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>What should the post be about?</source>
        <translation>De quoi l’article doit-il parler ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>What was the reason?</source>
        <translation>Quel était le motif ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>Where they apply, they win over a quick command of the same name.</source>
        <translation>Là où elles s’appliquent, elles l’emportent sur une commande rapide du même nom.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan – it works well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text only, and everything that is not a letter is lost.</source>
        <translation>Si le modèle peut regarder une page, et pas seulement la lire. La reconnaissance de texte recopie les lettres d’un scan – cela marche bien sur des pages imprimées, mais ne produit jamais que du texte. La reconnaissance d’images signifie que le modèle voit la page elle-même : la mise en page, un tableau, un tampon, une signature, une photo sans aucun texte. Sans elle, une photo n’arrive au modèle que sous forme de texte reconnu, et tout ce qui n’est pas une lettre est perdu.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model can write whole documents for you – a letter, a contract, a blog post – using what the project knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by what a model has proved here, not by its size.</source>
        <translation>Si le modèle peut rédiger pour vous des documents entiers – une lettre, un contrat, un billet de blog – à partir de ce que sait le projet. Vous choisissez un modèle de document, répondez à quelques questions, et le brouillon est rédigé à partir de vos propres documents. Tous les modèles n’en sont pas capables : les petits perdent le fil et rendent une demi-lettre quand on leur demande de modifier un passage marqué. Jugé sur ce qu’un modèle a prouvé ici, pas sur sa taille.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CuratedMLXModel.cpp"/>
        <source>Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture – a model can do the one and still get the other wrong, because here every digit counts.</source>
        <translation>Si le modèle lit un formulaire rempli de façon structurée : quelle case contient quelle saisie, imprimée ou manuscrite, pour que les valeurs arrivent sous forme de champs plutôt que d’un bloc de texte. C’est une tâche plus difficile que voir une image – un modèle peut réussir l’une et se tromper dans l’autre, car ici chaque chiffre compte.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Which invoice is open?</source>
        <translation>Quelle facture est impayée ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Which office or company?</source>
        <translation>Quelle administration ou entreprise ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who are you writing for?</source>
        <translation>Pour qui écrivez-vous ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is being reminded?</source>
        <translation>Qui reçoit le rappel ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the invoice for?</source>
        <translation>À qui s’adresse la facture ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the letter for?</source>
        <translation>À qui s’adresse la lettre ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who is the other party?</source>
        <translation>Qui est l’autre partie ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Who is the quote for?</source>
        <translation>À qui s’adresse le devis ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>Who was absent?</source>
        <translation>Qui était absent ?</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>Word count</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>Work / Subject</source>
        <translation>Travaux / Objet</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>Works for “Compose documents”, but produces rejects more often.</source>
        <translation>Convient pour « Rédaction de documents », mais produit plus souvent des rebuts.</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>Write debug log (all LLM requests and responses)</source>
        <translation>Écrire le journal de débogage (toutes les requêtes au modèle de langage et ses réponses)</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>X axis</source>
        <translation>Axe X</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/receipts/BelegDiagrammAnsicht.cpp"/>
        <source>Y axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <location filename="../Quillmark/doctypes/Promptfelder.cpp"/>
        <source>Yes/No</source>
        <translation>Oui/Non</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You also get the original image. Its digit sequences are less reliable than the text above – take numbers and identifiers from the text and use the picture only to judge what the text leaves open.

Never calculate a value. Read every number. Anything you cannot read with confidence is null – never a computed value.</source>
        <translation>Tu reçois aussi l’image d’origine. Ses suites de chiffres sont moins fiables que le texte ci-dessus – prends les nombres et les identifiants dans le texte et n’utilise l’image que pour juger ce que le texte laisse ouvert.

Ne calcule jamais une valeur. Lis chaque nombre. Tout ce que tu ne peux pas lire avec certitude vaut null – jamais une valeur calculée.</translation>
    </message>
    <message>
        <location filename="../Quillmark/CrashReporter.cpp"/>
        <source>You can change this at any time under Settings › Advanced.</source>
        <translation>Vous pouvez changer cela à tout moment dans Réglages › Avancé.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/DocumentExtractor.cpp"/>
        <source>You get %1$d images. The FIRST shows the whole form and gives you the layout. The %2$d following ones are horizontal sections of that same form, from top to bottom and overlapping slightly — they show the same content sharply. Read every value from the sections and use the overview only to see which row and column it belongs to. Report each row ONCE, even where two sections overlap.</source>
        <translation>Tu reçois %1$d images. La PREMIÈRE montre le formulaire entier et t’en donne la mise en page. Les %2$d suivantes sont des bandes horizontales de ce même formulaire, de haut en bas et se chevauchant légèrement — elles montrent le même contenu de façon nette. Lis chaque valeur dans les bandes et n’utilise la vue d’ensemble que pour voir à quelle ligne et quelle colonne elle appartient. Indique chaque ligne UNE seule fois, même là où deux bandes se chevauchent.</translation>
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
        <translation>Tu recomposes un texte lu sur une image par OCR. Tu reçois l’image et le texte reconnu.

Fais ces quatre choses :
1. Recolle les mots coupés en fin de ligne (&quot;Fach-&quot; + &quot;semester&quot; devient &quot;Fachsemester&quot;).
2. Mets le texte dans l’ordre de lecture : un titre et la valeur qui lui correspond restent ensemble.
3. Transforme un tableau en tableau Markdown – une ligne par enregistrement, les en-têtes de colonne sur la première ligne.
4. Ne corrige que ce que l’image montre clairement autrement.

Garde chaque nombre, nom, date et montant exactement tel quel. N’invente rien, n’ajoute rien, n’omets rien. Réponds uniquement par le texte – sans explication ni introduction.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorAnalysis.cpp"/>
        <source>You read the text of an image. Give back exactly the text that is in the picture – tables as Markdown, in reading order. Invent nothing; if a passage is unreadable, write [unreadable]. Answer with the text only.</source>
        <translation>Tu lis le texte d’une image. Rends exactement le texte qui figure sur l’image – les tableaux en Markdown, dans l’ordre de lecture. N’invente rien ; si un passage est illisible, écris [illisible]. Réponds uniquement par le texte.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>aborted</source>
        <translation>abandon</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>arithmetic error</source>
        <translation>erreur arithmétique</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LanguageModelRows.cpp"/>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>bus error</source>
        <translation>erreur de bus</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Formularzeilen.cpp"/>
        <source>check</source>
        <translation>à vérifier</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>deadlines</source>
        <translation>échéances</translation>
    </message>
    <message>
        <location filename="../Quillmark/shell/OnboardingView.cpp"/>
        <source>device not eligible</source>
        <translation>appareil non éligible</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 1,200 € net</source>
        <translation>p. ex. 1 200 € HT</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. 800</source>
        <translation>p. ex. 800</translation>
    </message>
    <message>
        <location filename="../Quillmark/doctypes/DocumentTypeEditorSheet.cpp"/>
        <source>e.g. Invoice</source>
        <translation>p. ex. Facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. gym, electricity, insurance</source>
        <translation>p. ex. salle de sport, électricité, assurance</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating bill 2025, rejected application</source>
        <translation>p. ex. décompte de chauffage 2025, demande refusée</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. heating stays cold in the bedroom</source>
        <translation>p. ex. le chauffage reste froid dans la chambre</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. ill, family occasion</source>
        <translation>p. ex. malade, événement familial</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>e.g. instalment plan, reduced rate, extension</source>
        <translation>p. ex. échéancier, tarif réduit, prolongation</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. objection to the electricity bill</source>
        <translation>p. ex. contestation de la facture d’électricité</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. small business owners without an IT department</source>
        <translation>p. ex. petits entrepreneurs sans service informatique</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. today</source>
        <translation>p. ex. aujourd’hui</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>e.g. website relaunch, 3 workshops</source>
        <translation>p. ex. refonte du site web, 3 ateliers</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>end token</source>
        <translation>token de fin</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>everything about one vehicle – workshop invoices, inspection reports, registration, insurance, purchase and sale, fuel and parking</source>
        <translation>tout ce qui concerne un véhicule – factures de garage, rapports de contrôle, immatriculation, assurance, achat et vente, carburant et stationnement</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>file or invoice number</source>
        <translation>numéro de dossier ou de facture</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/pipeline/FileProcessorFinishing.cpp"/>
        <source>for every file</source>
        <translation>pour chaque fichier</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>forms: tight</source>
        <translation>formulaires : limite</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>good for forms</source>
        <translation>bon pour les formulaires</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>health records of one person – doctor&apos;s letters, findings, lab reports, prescriptions, invoices of doctors, hospitals and pharmacies</source>
        <translation>dossier médical d’une personne – lettres de médecins, résultats, comptes rendus de laboratoire, ordonnances, factures de médecins, d’hôpitaux et de pharmacies</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>illegal instruction</source>
        <translation>instruction illégale</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/StarterTemplates.cpp"/>
        <source>in 14 days</source>
        <translation>dans 14 jours</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>killed</source>
        <translation>tué</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>leave empty for “at the next possible date”</source>
        <translation>laisser vide pour « à la prochaine échéance possible »</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>loaded as %@</source>
        <translation>chargé comme %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>no date</source>
        <translation>sans date</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>not for writing</source>
        <translation>pas pour la rédaction</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/receipts/BelegDatenbasis.cpp"/>
        <source>not stated</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/SettingsPages.cpp"/>
        <source>only if enabled in LM Studio</source>
        <translation>seulement si activée dans LM Studio</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image</source>
        <translation>uniquement avec une image jointe</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>only with an attached image – without one, an attachment sent with no question does the same</source>
        <translation>uniquement avec une image jointe – sans image, une pièce jointe envoyée sans question fait de même</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/HouseholdTemplates.cpp"/>
        <source>or a range of days</source>
        <translation>ou une période de plusieurs jours</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/Feldsatz.cpp"/>
        <source>receipts and invoices of a business or household – purchases, services, subscriptions, fees</source>
        <translation>justificatifs et factures d’une entreprise ou d’un foyer – achats, prestations, abonnements, frais</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>repetition loop</source>
        <translation>boucle de répétition</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>reply</source>
        <translation>réponse</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>segmentation fault</source>
        <translation>erreur de segmentation</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>signal %d</source>
        <translation>signal %d</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/widgets/chat/CustomCommandsEditor.cpp"/>
        <source>summary</source>
        <translation>résumé</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/reading/ReaderError.cpp"/>
        <source>terminated</source>
        <translation>terminé</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>token limit</source>
        <translation>limite de tokens</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/fields/FieldExtractor.cpp"/>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/LocalModelPicker.cpp"/>
        <source>writing: tight</source>
        <translation>rédaction : limite</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be found. Install xdg-utils.</source>
        <translation>xdg-email est introuvable. Installez xdg-utils.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email could not be started: %@</source>
        <translation>xdg-email n’a pas pu être lancé : %@</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email ended with status %d.</source>
        <translation>xdg-email s’est terminé avec le code %d.</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/MailComposer.cpp"/>
        <source>xdg-email was ended by signal %d.</source>
        <translation>xdg-email a été arrêté par le signal %d.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” could not be loaded with image support: %2$@ – trying it for text only.</source>
        <translation>« %1$@ » n’a pas pu être chargé avec la prise en charge des images : %2$@ – essai pour le texte seul.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%1$@” was loaded WITHOUT image support, although it is listed as a vision model: %2$@ – the text was used on its own. Another vision model in Settings fixes this.</source>
        <translation>« %1$@ » a été chargé SANS prise en charge des images, bien qu’il figure parmi les modèles de vision : %2$@ – le texte a été utilisé seul. Un autre modèle de vision dans les réglages règle le problème.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” could not be loaded with image support – trying it for text only.</source>
        <translation>« %@ » n’a pas pu être chargé avec la prise en charge des images – essai pour le texte seul.</translation>
    </message>
    <message>
        <location filename="../Quillmark/MLXClient.cpp"/>
        <source>“%@” did not take the image: its input processor dropped it, so only the text was used. Please choose another model with image support (vision) in Settings.</source>
        <translation>« %@ » n’a pas accepté l’image : son processeur d’entrée l’a écartée, seul le texte a donc été utilisé. Veuillez choisir dans les réglages un autre modèle prenant en charge les images (vision).</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” does not appear in the text</source>
        <translation>« %@ » n’apparaît pas dans le texte</translation>
    </message>
    <message>
        <location filename="../CorvellanCore/drafting/Entwurfspruefung.cpp"/>
        <source>“%@” found in the text</source>
        <translation>« %@ » trouvé dans le texte</translation>
    </message>
    <message>
        <location filename="../Quillmark/settings/ConnectionCheck.cpp"/>
        <source>✅ Connection successful. Response: %@</source>
        <translation>✅ Connexion réussie. Réponse : %@</translation>
    </message>
</context>
</TS>
