<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Ovra</name>
    <message>
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Introduce tus datos conocidos:</translation>
    </message>
    <message>
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Tus datos</translation>
    </message>
    <message>
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Datos modificados</translation>
    </message>
    <message>
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Pasar a fracción</translation>
    </message>
    <message>
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Simplificar</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Paso %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>to convert the formula</extracomment>
        <translation>Despejar</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>División</translation>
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
        <translation>\text{porcentaje}</translation>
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
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>UIKZfull</source>
        <extracomment>Label of the fixed hundred per cent field</extracomment>
        <translation>Cien por cien</translation>
    </message>
    <message>
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Vídeos recomendados si algo no queda claro</translation>
    </message>
    <message>
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Toca para desbloquear</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>¿Qué te parece esta app?</translation>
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
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Percentage Calculator</source>
        <extracomment>The main app name</extracomment>
        <translation>Calculadora de porcentajes</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Clear / Alert view action -Clear- for clearing history</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view / Left Menu: navigate to calculation</extracomment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>sharingImageQualityTitle</source>
        <extracomment>sharingImageQualityTitle</extracomment>
        <translation>Compartir tu solución</translation>
    </message>
    <message>
        <source>sharingImageQualityText</source>
        <extracomment>sharingImageQualityText</extracomment>
        <translation>La solución se comparte como una sola imagen. Las soluciones muy largas pueden reducirse, así que amplía la imagen para leer cada paso.</translation>
    </message>
    <message>
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Toolbar title for history view / Left Menu: navigate to history</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>¿Seguro que quieres borrar todo tu historial?</translation>
    </message>
    <message>
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Valorar la app</translation>
    </message>
    <message>
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Visítanos:</translation>
    </message>
    <message>
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>Todo en uno:</translation>
    </message>
    <message>
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Otras apps:</translation>
    </message>
    <message>
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>dsgvoTitleLite</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Gracias por usar la edición Pro. Lo que guarda esta app se queda en tu dispositivo: tu historial de cálculos, tus ajustes y un registro de los botones que usas, que nunca se envía a ningún sitio.

La app solo se conecta a internet para obtener sus ajustes (vídeos tutoriales, nuestras otras apps) de nuestro servidor y para comprobar la conexión antes de abrir un enlace. Estas solicitudes llevan tu dirección IP y tu idioma, nada más.

Los vídeos solo se cargan si das tu consentimiento aparte. Puedes volver a leer esto en el menú.</translation>
    </message>
    <message>
        <source>dsgvoTextLite</source>
        <extracomment>dsgvoTextLite</extracomment>
        <translation>Lo que guarda esta app se queda en tu dispositivo: tu historial de cálculos, tus ajustes y un registro de los botones que usas, que nunca se envía a ningún sitio.

La app solo se conecta a internet para obtener sus ajustes (vídeos tutoriales, nuestras otras apps) de nuestro servidor y para comprobar la conexión antes de abrir un enlace. Estas solicitudes llevan tu dirección IP y tu idioma, nada más.

Los vídeos solo se cargan si das tu consentimiento aparte. Puedes volver a leer esto en el menú.</translation>
    </message>
    <message>
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Privacidad de YouTube</translation>
    </message>
    <message>
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>Los vídeos tutoriales son de YouTube (Google). Se cargan desde las páginas integradas con privacidad mejorada de YouTube (youtube-nocookie.com). Al cargarlos, YouTube recibe tu dirección IP, el vídeo mostrado y datos del navegador de tu dispositivo; al reproducir un vídeo, YouTube puede guardar datos en tu dispositivo.

No se carga nada hasta que aceptes. El botón del candado vuelve a cubrir los vídeos.</translation>
    </message>
    <message>
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>Sin conexión a internet</translation>
    </message>
    <message>
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>¡Te damos la bienvenida a §appname! Resuelve cualquier problema de porcentajes paso a paso.</translation>
    </message>
    <message>
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Introduce con el teclado dos de los valores parte, total y porcentaje. Puedes usar fracciones, decimales, π y e.</translation>
    </message>
    <message>
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Toca calcular: §appname encuentra el valor que falta y explica cada paso del camino.</translation>
    </message>
    <message>
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Cada cálculo se guarda en tu historial, así que puedes volver a abrirlo cuando quieras.</translation>
    </message>
    <message>
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Comparte tu solución como imagen con tus amigos y compañeros de clase.</translation>
    </message>
    <message>
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Debajo de cada solución, §appname te recomienda vídeos explicativos sobre el tema.</translation>
    </message>
    <message>
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>Los vídeos están alojados en YouTube y solo se cargan cuando permites el contenido de vídeo.</translation>
    </message>
    <message>
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>Toca la fila de vídeos cubierta para leer el aviso de privacidad de YouTube y decidir.</translation>
    </message>
    <message>
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Una vez permitidos, los vídeos se reproducen dentro de la página de la solución.</translation>
    </message>
    <message>
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>¿Has cambiado de opinión? El botón del candado de la fila de vídeos vuelve a cubrirlos.</translation>
    </message>
    <message>
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>¡Empecemos!</translation>
    </message>
    <message>
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Introduce dos de los tres valores.</translation>
    </message>
    <message>
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>No se puede leer este valor. Revisa lo que has introducido.</translation>
    </message>
    <message>
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>La fracción está incompleta: rellena los dos lados de la «/».</translation>
    </message>
    <message>
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>El denominador no puede ser cero.</translation>
    </message>
    <message>
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Usa como máximo una constante (π o e) por término.</translation>
    </message>
    <message>
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>Una constante o una variable tiene que ser el último carácter de su término.</translation>
    </message>
    <message>
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Usa como máximo una variable por término.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Accessible name of the keypad&apos;s delete key</extracomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;/&quot; key</extracomment>
        <translation>Barra de fracción</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>Accessible name of the keypad&apos;s π key</extracomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sign</source>
        <extracomment>Accessible name of the keypad&apos;s sign key</extracomment>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;.&quot; key</extracomment>
        <translation>Coma decimal</translation>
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
        <translation>Compartir</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of an alert that has no actions of its own</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <extracomment>Share choices: save the solution picture as a PNG file</extracomment>
        <translation>Guardar como PNG…</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Share choices: copy the solution picture to the clipboard</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>The picture could not be saved there.</source>
        <extracomment>Share choices: the picture could not be written to the chosen file</extracomment>
        <translation>No se ha podido guardar la imagen ahí.</translation>
    </message>
    <message>
        <source>tooManyInputValues</source>
        <extracomment>tooManyInputValues</extracomment>
        <translation>Deja vacío uno de los tres campos: es el valor que se busca.</translation>
    </message>
    <message>
        <source>storedDataDamagedTitle</source>
        <extracomment>Alert title: stored history or settings were found damaged at start-up</extracomment>
        <translation>Algunos datos guardados estaban dañados</translation>
    </message>
    <message>
        <source>storedDataDamagedMessage</source>
        <extracomment>Alert message: what was kept of damaged stored data; the damaged files&apos; paths follow it, one per line</extracomment>
        <translation>No se ha podido leer parte de tu historial o de tus ajustes guardados. Se ha conservado todo lo que se pudo leer. El archivo dañado se guarda aquí:</translation>
    </message>
    <message>
        <source>storedDataNotSaved</source>
        <extracomment>Toast: a change could not be written to the device; it is tried again with the next change</extracomment>
        <translation>No se han podido guardar tus cambios en este dispositivo. Se guardarán con tu próximo cambio.</translation>
    </message>
    <message>
        <source>historyResetTitle</source>
        <extracomment>Alert title: the history of an earlier version was emptied at start-up and kept in a file</extracomment>
        <translation>Tu historial se ha restablecido</translation>
    </message>
    <message>
        <source>historyResetMessage</source>
        <extracomment>Alert message: the history was emptied for this version; the path of the file that keeps the old one follows it</extracomment>
        <translation>Esta versión empieza con un historial vacío. Tu historial anterior se guarda en este archivo:</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Accessible name of the keypad&apos;s ± key, which adds or removes the minus sign</extracomment>
        <translation>Cambiar el signo</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Accessible name of the top bar&apos;s button that opens the side menu</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Accessible name of the overlay shown while the app is busy</extracomment>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Accessible name of the history&apos;s button that starts editing (deleting and moving rows)</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Accessible name of the history&apos;s button that ends editing</extracomment>
        <translation>Listo</translation>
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
        <translation>«%0»</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Onboarding: leave the introduction pages before the last one</extracomment>
        <translation>Omitir</translation>
    </message>
</context>
</TS>
