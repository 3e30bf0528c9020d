<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Ovra</name>
    <message>
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Preencha os valores dados:</translation>
    </message>
    <message>
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Seus dados</translation>
    </message>
    <message>
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Dados modificados</translation>
    </message>
    <message>
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Escrever como fração</translation>
    </message>
    <message>
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Simplificar</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Passo %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>to convert the formula</extracomment>
        <translation>Isolar</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The final result in solution view / Pagebar title for result view</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>KZpart</source>
        <extracomment>Symbol of the part inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{parte}</translation>
    </message>
    <message>
        <source>KZwhole</source>
        <extracomment>Symbol of the whole inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{total}</translation>
    </message>
    <message>
        <source>KZpercent</source>
        <extracomment>Symbol of the percentage inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{porcentagem}</translation>
    </message>
    <message>
        <source>KZfull</source>
        <extracomment>Symbol of the full hundred per cent inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>100\%</translation>
    </message>
    <message>
        <source>UIKZpart</source>
        <extracomment>Label of the part input field</extracomment>
        <translation>Parte</translation>
    </message>
    <message>
        <source>UIKZwhole</source>
        <extracomment>Label of the whole input field</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>UIKZpercent</source>
        <extracomment>Label of the percentage input field</extracomment>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>UIKZfull</source>
        <extracomment>Label of the fixed hundred per cent field</extracomment>
        <translation>Cem por cento</translation>
    </message>
    <message>
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Vídeos recomendados se algo não ficou claro</translation>
    </message>
    <message>
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Toque para desbloquear</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>O que você está achando deste app?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel / Alert view action -Cancel- for clearing history</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Percentage Calculator</source>
        <extracomment>The main app name</extracomment>
        <translation>Calculadora de porcentagem</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Clear / Alert view action -Clear- for clearing history</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view / Left Menu: navigate to calculation</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>sharingImageQualityTitle</source>
        <extracomment>sharingImageQualityTitle</extracomment>
        <translation>Compartilhar sua solução</translation>
    </message>
    <message>
        <source>sharingImageQualityText</source>
        <extracomment>sharingImageQualityText</extracomment>
        <translation>A solução é compartilhada como uma única imagem. Soluções muito longas podem ser reduzidas, então amplie a imagem para ler cada passo.</translation>
    </message>
    <message>
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Toolbar title for history view / Left Menu: navigate to history</extracomment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>Quer mesmo apagar todo o seu histórico?</translation>
    </message>
    <message>
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Avaliar o app</translation>
    </message>
    <message>
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Visite-nos:</translation>
    </message>
    <message>
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>Tudo em um:</translation>
    </message>
    <message>
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Outros apps:</translation>
    </message>
    <message>
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>dsgvoTitleLite</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Obrigado por usar a edição Pro. O que este app guarda fica no seu dispositivo: seu histórico de cálculos, suas configurações e um registro dos botões que você usa, que nunca é enviado a lugar nenhum.

O app só se conecta à internet para buscar suas configurações (vídeos tutoriais, nossos outros apps) no nosso servidor e para verificar a conexão antes de abrir um link. Essas solicitações levam seu endereço IP e seu idioma, nada mais.

Os vídeos só carregam depois que você concordar separadamente. Você pode ler isto de novo no menu.</translation>
    </message>
    <message>
        <source>dsgvoTextLite</source>
        <extracomment>dsgvoTextLite</extracomment>
        <translation>O que este app guarda fica no seu dispositivo: seu histórico de cálculos, suas configurações e um registro dos botões que você usa, que nunca é enviado a lugar nenhum.

O app só se conecta à internet para buscar suas configurações (vídeos tutoriais, nossos outros apps) no nosso servidor e para verificar a conexão antes de abrir um link. Essas solicitações levam seu endereço IP e seu idioma, nada mais.

Os vídeos só carregam depois que você concordar separadamente. Você pode ler isto de novo no menu.</translation>
    </message>
    <message>
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Privacidade do YouTube</translation>
    </message>
    <message>
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>Os vídeos tutoriais são do YouTube (Google). Eles são carregados pelas páginas incorporadas com privacidade aprimorada do YouTube (youtube-nocookie.com). Ao carregá-los, o YouTube recebe seu endereço IP, o vídeo exibido e dados do navegador do seu dispositivo; ao reproduzir um vídeo, o YouTube pode armazenar dados no seu dispositivo.

Nada é carregado até você aceitar. O botão de cadeado cobre os vídeos novamente.</translation>
    </message>
    <message>
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>Sem conexão com a internet</translation>
    </message>
    <message>
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>Boas-vindas ao §appname! Resolva qualquer problema de porcentagem passo a passo.</translation>
    </message>
    <message>
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Preencha com o teclado dois dos valores parte, total e porcentagem. Frações, decimais, π e e são aceitos.</translation>
    </message>
    <message>
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Toque em calcular: §appname encontra o valor que falta e explica cada passo do caminho.</translation>
    </message>
    <message>
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Cada cálculo fica salvo no seu histórico, para você abrir de novo quando quiser.</translation>
    </message>
    <message>
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Compartilhe sua solução como imagem com amigos e colegas de turma.</translation>
    </message>
    <message>
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Abaixo de cada solução, §appname recomenda videoaulas sobre o assunto.</translation>
    </message>
    <message>
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>Os vídeos ficam no YouTube e só carregam depois que você permitir conteúdo de vídeo.</translation>
    </message>
    <message>
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>Toque na fileira de vídeos coberta para ler o aviso de privacidade do YouTube e decidir.</translation>
    </message>
    <message>
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Depois de permitidos, os vídeos são reproduzidos direto na página da solução.</translation>
    </message>
    <message>
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>Mudou de ideia? O botão de cadeado da linha de vídeos cobre os vídeos novamente.</translation>
    </message>
    <message>
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>Vamos começar</translation>
    </message>
    <message>
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Preencha dois dos três valores.</translation>
    </message>
    <message>
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>Não foi possível ler este valor. Confira o que você digitou.</translation>
    </message>
    <message>
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>A fração está incompleta: preencha os dois lados da “/”.</translation>
    </message>
    <message>
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>O denominador não pode ser zero.</translation>
    </message>
    <message>
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Use no máximo uma constante (π ou e) por termo.</translation>
    </message>
    <message>
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>Uma constante ou variável precisa ser o último caractere do seu termo.</translation>
    </message>
    <message>
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Use no máximo uma variável por termo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Accessible name of the keypad&apos;s delete key</extracomment>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;/&quot; key</extracomment>
        <translation>Barra de fração</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>Accessible name of the keypad&apos;s π key</extracomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sign</source>
        <extracomment>Accessible name of the keypad&apos;s sign key</extracomment>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;.&quot; key</extracomment>
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <extracomment>Accessible name of the keypad&apos;s e key</extracomment>
        <translation>Número de Euler</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Accessible name of the keypad&apos;s calculate key</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Accessible name of the solution&apos;s share button</extracomment>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of an alert that has no actions of its own</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <extracomment>Share choices: save the solution picture as a PNG file</extracomment>
        <translation>Salvar como PNG…</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Share choices: copy the solution picture to the clipboard</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The picture could not be saved there.</source>
        <extracomment>Share choices: the picture could not be written to the chosen file</extracomment>
        <translation>Não foi possível salvar a imagem nesse local.</translation>
    </message>
    <message>
        <source>tooManyInputValues</source>
        <extracomment>tooManyInputValues</extracomment>
        <translation>Deixe um dos três campos vazio: é o valor a encontrar.</translation>
    </message>
    <message>
        <source>storedDataDamagedTitle</source>
        <extracomment>Alert title: stored history or settings were found damaged at start-up</extracomment>
        <translation>Alguns dados salvos estavam danificados</translation>
    </message>
    <message>
        <source>storedDataDamagedMessage</source>
        <extracomment>Alert message: what was kept of damaged stored data; the damaged files&apos; paths follow it, one per line</extracomment>
        <translation>Não foi possível ler parte do seu histórico ou das suas configurações salvas. Tudo o que pôde ser lido foi mantido. O arquivo danificado está guardado aqui:</translation>
    </message>
    <message>
        <source>storedDataNotSaved</source>
        <extracomment>Toast: a change could not be written to the device; it is tried again with the next change</extracomment>
        <translation>Não foi possível salvar suas alterações neste dispositivo. Elas serão salvas na sua próxima alteração.</translation>
    </message>
    <message>
        <source>historyResetTitle</source>
        <extracomment>Alert title: the history of an earlier version was emptied at start-up and kept in a file</extracomment>
        <translation>O seu histórico foi reposto</translation>
    </message>
    <message>
        <source>historyResetMessage</source>
        <extracomment>Alert message: the history was emptied for this version; the path of the file that keeps the old one follows it</extracomment>
        <translation>Esta versão começa com um histórico vazio. O seu histórico anterior está guardado neste ficheiro:</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Accessible name of the keypad&apos;s ± key, which adds or removes the minus sign</extracomment>
        <translation>Trocar o sinal</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Accessible name of the top bar&apos;s button that opens the side menu</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Accessible name of the overlay shown while the app is busy</extracomment>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Accessible name of the history&apos;s button that starts editing (deleting and moving rows)</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Accessible name of the history&apos;s button that ends editing</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Reorder</source>
        <extracomment>Accessible name of the handle that moves a history row up or down</extracomment>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Left Menu: choose the app&apos;s language</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>quotedAppTitle</source>
        <extracomment>The application title in the language&apos;s quotation marks, inside onboarding texts; %0 is the title</extracomment>
        <translation>“%0”</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Onboarding: leave the introduction pages before the last one</extracomment>
        <translation>Pular</translation>
    </message>
</context>
</TS>
