<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh-Hant">
<context>
    <name>Ovra</name>
    <message>
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>填入已知的數：</translation>
    </message>
    <message>
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>你的輸入</translation>
    </message>
    <message>
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>變形後的輸入</translation>
    </message>
    <message>
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>化為分數</translation>
    </message>
    <message>
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>約分</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>第%1步</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>to convert the formula</extracomment>
        <translation>變形</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>除法</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The final result in solution view / Pagebar title for result view</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>KZpart</source>
        <extracomment>Symbol of the part inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{比較量}</translation>
    </message>
    <message>
        <source>KZwhole</source>
        <extracomment>Symbol of the whole inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{基準量}</translation>
    </message>
    <message>
        <source>KZpercent</source>
        <extracomment>Symbol of the percentage inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{百分率}</translation>
    </message>
    <message>
        <source>KZfull</source>
        <extracomment>Symbol of the full hundred per cent inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>100\%</translation>
    </message>
    <message>
        <source>UIKZpart</source>
        <extracomment>Label of the part input field</extracomment>
        <translation>比較量</translation>
    </message>
    <message>
        <source>UIKZwhole</source>
        <extracomment>Label of the whole input field</extracomment>
        <translation>基準量</translation>
    </message>
    <message>
        <source>UIKZpercent</source>
        <extracomment>Label of the percentage input field</extracomment>
        <translation>百分率</translation>
    </message>
    <message>
        <source>UIKZfull</source>
        <extracomment>Label of the fixed hundred per cent field</extracomment>
        <translation>百分之百</translation>
    </message>
    <message>
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>看不懂時推薦觀看的影片</translation>
    </message>
    <message>
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>點一下解鎖</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>你喜歡這個 App 嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel / Alert view action -Cancel- for clearing history</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>謝謝！</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Percentage Calculator</source>
        <extracomment>The main app name</extracomment>
        <translation>百分率計算機</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Clear / Alert view action -Clear- for clearing history</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view / Left Menu: navigate to calculation</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>sharingImageQualityTitle</source>
        <extracomment>sharingImageQualityTitle</extracomment>
        <translation>分享你的解答</translation>
    </message>
    <message>
        <source>sharingImageQualityText</source>
        <extracomment>sharingImageQualityText</extracomment>
        <translation>解答會以一張圖片分享。很長的解答可能會被縮小，請放大檢視每一個步驟。</translation>
    </message>
    <message>
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>說明</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Toolbar title for history view / Left Menu: navigate to history</extracomment>
        <translation>歷史紀錄</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>清除歷史紀錄</translation>
    </message>
    <message>
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>確定要刪除全部歷史紀錄嗎？</translation>
    </message>
    <message>
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>使用介紹</translation>
    </message>
    <message>
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>為這個 App 評分</translation>
    </message>
    <message>
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>關注我們：</translation>
    </message>
    <message>
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>多合一：</translation>
    </message>
    <message>
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>其他 App：</translation>
    </message>
    <message>
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>dsgvoTitleLite</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>感謝使用專業版。這個 App 儲存的內容都留在你的裝置上：計算歷史紀錄、你的設定，以及你使用過的按鈕的紀錄，這些紀錄不會傳送到任何地方。

App 只在以下情況連上網路：從我們的伺服器取得設定（教學影片、我們的其他 App），以及在開啟連結前檢查網路連線。這些要求只包含你的 IP 位址和語言設定。

只有在你另外同意後才會載入影片。你可以隨時在選單中再次閱讀這份說明。</translation>
    </message>
    <message>
        <source>dsgvoTextLite</source>
        <extracomment>dsgvoTextLite</extracomment>
        <translation>這個 App 儲存的內容都留在你的裝置上：計算歷史紀錄、你的設定，以及你使用過的按鈕的紀錄，這些紀錄不會傳送到任何地方。

App 只在以下情況連上網路：從我們的伺服器取得設定（教學影片、我們的其他 App），以及在開啟連結前檢查網路連線。這些要求只包含你的 IP 位址和語言設定。

只有在你另外同意後才會載入影片。你可以隨時在選單中再次閱讀這份說明。</translation>
    </message>
    <message>
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>YouTube 隱私權政策</translation>
    </message>
    <message>
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>教學影片來自 YouTube（Google），透過 YouTube 的加強隱私嵌入頁面（youtube-nocookie.com）載入。載入時，YouTube 會收到你的 IP 位址、顯示的影片以及裝置的瀏覽器資訊；播放影片時，YouTube 可能會在你的裝置上儲存資料。

在你同意之前不會載入任何內容。點一下鎖頭按鈕可再次遮住影片。</translation>
    </message>
    <message>
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>接受</translation>
    </message>
    <message>
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>沒有網路連線</translation>
    </message>
    <message>
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>歡迎使用§appname！一步一步解答任何百分率問題。</translation>
    </message>
    <message>
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>用鍵盤填入比較量、基準量和百分率中的兩個值。可以使用分數、小數、π 和 e。</translation>
    </message>
    <message>
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>點一下「計算」：§appname會求出缺少的值，並說明每一個步驟。</translation>
    </message>
    <message>
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>每次計算都會保存在歷史紀錄中，你可以隨時再次開啟。</translation>
    </message>
    <message>
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>把你的解答做成圖片，分享給朋友和同學。</translation>
    </message>
    <message>
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>在每個解答下方，§appname都會推薦相關主題的教學影片。</translation>
    </message>
    <message>
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>影片放在 YouTube 上，只有在你允許影片內容後才會載入。</translation>
    </message>
    <message>
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>點一下被遮住的影片列，閱讀 YouTube 隱私權說明並做出選擇。</translation>
    </message>
    <message>
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>允許後，影片會直接在解答頁面中播放。</translation>
    </message>
    <message>
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>改變主意了嗎？點一下影片列的鎖頭按鈕，就能再次遮住影片。</translation>
    </message>
    <message>
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>下一步</translation>
    </message>
    <message>
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>開始吧</translation>
    </message>
    <message>
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>請填入三個值中的兩個。</translation>
    </message>
    <message>
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>無法讀取這個值。請檢查你的輸入。</translation>
    </message>
    <message>
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>分數不完整：請填入「/」兩邊的數。</translation>
    </message>
    <message>
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>分母不能是零。</translation>
    </message>
    <message>
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>每一項最多只能有一個常數（π 或 e）。</translation>
    </message>
    <message>
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>常數或變數必須是所在項的最後一個字元。</translation>
    </message>
    <message>
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>每一項最多只能有一個變數。</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Accessible name of the keypad&apos;s delete key</extracomment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;/&quot; key</extracomment>
        <translation>分數線</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>Accessible name of the keypad&apos;s π key</extracomment>
        <translation>圓周率</translation>
    </message>
    <message>
        <source>Sign</source>
        <extracomment>Accessible name of the keypad&apos;s sign key</extracomment>
        <translation>正負號</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;.&quot; key</extracomment>
        <translation>小數點</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <extracomment>Accessible name of the keypad&apos;s e key</extracomment>
        <translation>尤拉數</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Accessible name of the keypad&apos;s calculate key</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Accessible name of the solution&apos;s share button</extracomment>
        <translation>分享</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of an alert that has no actions of its own</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <extracomment>Share choices: save the solution picture as a PNG file</extracomment>
        <translation>另存為 PNG…</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Share choices: copy the solution picture to the clipboard</extracomment>
        <translation>複製</translation>
    </message>
    <message>
        <source>The picture could not be saved there.</source>
        <extracomment>Share choices: the picture could not be written to the chosen file</extracomment>
        <translation>無法將圖片儲存到這個位置。</translation>
    </message>
    <message>
        <source>tooManyInputValues</source>
        <extracomment>tooManyInputValues</extracomment>
        <translation>請把三個值中的一個留白：它就是要求的值。</translation>
    </message>
    <message>
        <source>storedDataDamagedTitle</source>
        <extracomment>Alert title: stored history or settings were found damaged at start-up</extracomment>
        <translation>部分已儲存的資料已損毀</translation>
    </message>
    <message>
        <source>storedDataDamagedMessage</source>
        <extracomment>Alert message: what was kept of damaged stored data; the damaged files&apos; paths follow it, one per line</extracomment>
        <translation>部分已儲存的歷史紀錄或設定無法讀取。所有可以讀取的內容都已保留。損毀的檔案保存在這裡：</translation>
    </message>
    <message>
        <source>storedDataNotSaved</source>
        <extracomment>Toast: a change could not be written to the device; it is tried again with the next change</extracomment>
        <translation>你的變更無法儲存到這部裝置。會在你下次變更時一併儲存。</translation>
    </message>
    <message>
        <source>historyResetTitle</source>
        <extracomment>Alert title: the history of an earlier version was emptied at start-up and kept in a file</extracomment>
        <translation>歷史紀錄已重設</translation>
    </message>
    <message>
        <source>historyResetMessage</source>
        <extracomment>Alert message: the history was emptied for this version; the path of the file that keeps the old one follows it</extracomment>
        <translation>這個版本從空白的歷史紀錄開始。你先前的歷史紀錄保存在這個檔案中：</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Accessible name of the keypad&apos;s ± key, which adds or removes the minus sign</extracomment>
        <translation>改變正負號</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Accessible name of the top bar&apos;s button that opens the side menu</extracomment>
        <translation>選單</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Accessible name of the overlay shown while the app is busy</extracomment>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Accessible name of the history&apos;s button that starts editing (deleting and moving rows)</extracomment>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Accessible name of the history&apos;s button that ends editing</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Reorder</source>
        <extracomment>Accessible name of the handle that moves a history row up or down</extracomment>
        <translation>重新排序</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Left Menu: choose the app&apos;s language</extracomment>
        <translation>語言</translation>
    </message>
    <message>
        <source>quotedAppTitle</source>
        <extracomment>The application title in the language&apos;s quotation marks, inside onboarding texts; %0 is the title</extracomment>
        <translation>「%0」</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Onboarding: leave the introduction pages before the last one</extracomment>
        <translation>略過</translation>
    </message>
</context>
</TS>
