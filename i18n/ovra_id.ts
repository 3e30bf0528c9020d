<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Ovra</name>
    <message>
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Isi angka yang diketahui:</translation>
    </message>
    <message>
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Masukan Anda</translation>
    </message>
    <message>
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Masukan yang diubah</translation>
    </message>
    <message>
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Ubah ke pecahan</translation>
    </message>
    <message>
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Sederhanakan</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Langkah %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>to convert the formula</extracomment>
        <translation>Ubah bentuk</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Perkalian</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>Pembagian</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The final result in solution view / Pagebar title for result view</extracomment>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>KZpart</source>
        <extracomment>Symbol of the part inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{bagian}</translation>
    </message>
    <message>
        <source>KZwhole</source>
        <extracomment>Symbol of the whole inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{total}</translation>
    </message>
    <message>
        <source>KZpercent</source>
        <extracomment>Symbol of the percentage inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{persen}</translation>
    </message>
    <message>
        <source>KZfull</source>
        <extracomment>Symbol of the full hundred per cent inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>100\%</translation>
    </message>
    <message>
        <source>UIKZpart</source>
        <extracomment>Label of the part input field</extracomment>
        <translation>Bagian</translation>
    </message>
    <message>
        <source>UIKZwhole</source>
        <extracomment>Label of the whole input field</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>UIKZpercent</source>
        <extracomment>Label of the percentage input field</extracomment>
        <translation>Persentase</translation>
    </message>
    <message>
        <source>UIKZfull</source>
        <extracomment>Label of the fixed hundred per cent field</extracomment>
        <translation>Seratus persen</translation>
    </message>
    <message>
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Video yang disarankan jika ada yang belum jelas</translation>
    </message>
    <message>
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Sentuh untuk membuka</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>Bagaimana pendapat Anda tentang aplikasi ini?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel / Alert view action -Cancel- for clearing history</extracomment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>Terima kasih!</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Percentage Calculator</source>
        <extracomment>The main app name</extracomment>
        <translation>Kalkulator Persen</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Clear / Alert view action -Clear- for clearing history</extracomment>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view / Left Menu: navigate to calculation</extracomment>
        <translation>Hitung</translation>
    </message>
    <message>
        <source>sharingImageQualityTitle</source>
        <extracomment>sharingImageQualityTitle</extracomment>
        <translation>Bagikan solusi Anda</translation>
    </message>
    <message>
        <source>sharingImageQualityText</source>
        <extracomment>sharingImageQualityText</extracomment>
        <translation>Solusi dibagikan sebagai satu gambar. Solusi yang sangat panjang mungkin diperkecil, jadi perbesar gambarnya untuk membaca setiap langkah.</translation>
    </message>
    <message>
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Toolbar title for history view / Left Menu: navigate to history</extracomment>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Hapus riwayat</translation>
    </message>
    <message>
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>Yakin ingin menghapus seluruh riwayat Anda?</translation>
    </message>
    <message>
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Pengantar</translation>
    </message>
    <message>
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Kebijakan privasi</translation>
    </message>
    <message>
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Beri nilai aplikasi</translation>
    </message>
    <message>
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Kunjungi kami:</translation>
    </message>
    <message>
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>Semua dalam satu:</translation>
    </message>
    <message>
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Aplikasi lain:</translation>
    </message>
    <message>
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>dsgvoTitleLite</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message>
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Terima kasih telah menggunakan edisi Pro. Apa yang disimpan aplikasi ini tetap di perangkat Anda: riwayat perhitungan, pengaturan, dan catatan tombol yang Anda gunakan, yang tidak pernah dikirim ke mana pun.

Aplikasi hanya terhubung ke internet untuk mengambil pengaturannya (video tutorial, aplikasi kami yang lain) dari server kami dan untuk memeriksa koneksi sebelum membuka tautan. Permintaan ini hanya membawa alamat IP dan bahasa Anda.

Video baru dimuat setelah Anda menyetujuinya secara terpisah. Anda bisa membaca ini lagi di menu.</translation>
    </message>
    <message>
        <source>dsgvoTextLite</source>
        <extracomment>dsgvoTextLite</extracomment>
        <translation>Apa yang disimpan aplikasi ini tetap di perangkat Anda: riwayat perhitungan, pengaturan, dan catatan tombol yang Anda gunakan, yang tidak pernah dikirim ke mana pun.

Aplikasi hanya terhubung ke internet untuk mengambil pengaturannya (video tutorial, aplikasi kami yang lain) dari server kami dan untuk memeriksa koneksi sebelum membuka tautan. Permintaan ini hanya membawa alamat IP dan bahasa Anda.

Video baru dimuat setelah Anda menyetujuinya secara terpisah. Anda bisa membaca ini lagi di menu.</translation>
    </message>
    <message>
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>Kebijakan Privasi YouTube</translation>
    </message>
    <message>
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>Video tutorial berasal dari YouTube (Google). Video dimuat dari halaman sematan YouTube dengan privasi yang ditingkatkan (youtube-nocookie.com). Saat dimuat, YouTube menerima alamat IP Anda, video yang ditampilkan, dan info peramban perangkat Anda; saat Anda memutar video, YouTube dapat menyimpan data di perangkat Anda.

Tidak ada yang dimuat sebelum Anda setuju. Tombol gembok menutup video lagi.</translation>
    </message>
    <message>
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Terima</translation>
    </message>
    <message>
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>Tidak ada koneksi internet</translation>
    </message>
    <message>
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>Selamat datang di §appname! Selesaikan soal persen apa pun langkah demi langkah.</translation>
    </message>
    <message>
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Isi dua dari nilai bagian, total, dan persentase dengan papan tombol. Pecahan, desimal, π, dan e juga bisa.</translation>
    </message>
    <message>
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Ketuk Hitung: §appname menemukan nilai yang belum diketahui dan menjelaskan setiap langkahnya.</translation>
    </message>
    <message>
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Setiap perhitungan disimpan di riwayat, jadi Anda bisa membukanya lagi kapan saja.</translation>
    </message>
    <message>
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Bagikan solusi Anda sebagai gambar kepada teman dan teman sekelas.</translation>
    </message>
    <message>
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Di bawah setiap solusi, §appname menyarankan video tutorial tentang topik tersebut.</translation>
    </message>
    <message>
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>Video disimpan di YouTube dan baru dimuat setelah Anda mengizinkan konten video.</translation>
    </message>
    <message>
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>Sentuh baris video yang tertutup untuk membaca pemberitahuan privasi YouTube lalu memutuskan.</translation>
    </message>
    <message>
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Setelah diizinkan, video diputar langsung di halaman solusi.</translation>
    </message>
    <message>
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>Berubah pikiran? Tombol gembok di baris video menutup video lagi.</translation>
    </message>
    <message>
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>Ayo mulai</translation>
    </message>
    <message>
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Isi dua dari tiga nilai.</translation>
    </message>
    <message>
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>Nilai ini tidak dapat dibaca. Periksa kembali masukan Anda.</translation>
    </message>
    <message>
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>Pecahan belum lengkap: isi kedua sisi “/”.</translation>
    </message>
    <message>
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>Penyebut tidak boleh nol.</translation>
    </message>
    <message>
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Gunakan paling banyak satu konstanta (π atau e) per suku.</translation>
    </message>
    <message>
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>Konstanta atau variabel harus menjadi karakter terakhir sukunya.</translation>
    </message>
    <message>
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Gunakan paling banyak satu variabel per suku.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Accessible name of the keypad&apos;s delete key</extracomment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;/&quot; key</extracomment>
        <translation>Garis pecahan</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>Accessible name of the keypad&apos;s π key</extracomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sign</source>
        <extracomment>Accessible name of the keypad&apos;s sign key</extracomment>
        <translation>Tanda</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;.&quot; key</extracomment>
        <translation>Koma desimal</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <extracomment>Accessible name of the keypad&apos;s e key</extracomment>
        <translation>Bilangan Euler</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Accessible name of the keypad&apos;s calculate key</extracomment>
        <translation>Hitung</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Accessible name of the solution&apos;s share button</extracomment>
        <translation>Bagikan</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of an alert that has no actions of its own</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <extracomment>Share choices: save the solution picture as a PNG file</extracomment>
        <translation>Simpan sebagai PNG…</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Share choices: copy the solution picture to the clipboard</extracomment>
        <translation>Salin</translation>
    </message>
    <message>
        <source>The picture could not be saved there.</source>
        <extracomment>Share choices: the picture could not be written to the chosen file</extracomment>
        <translation>Gambar tidak dapat disimpan di sana.</translation>
    </message>
    <message>
        <source>tooManyInputValues</source>
        <extracomment>tooManyInputValues</extracomment>
        <translation>Kosongkan salah satu dari tiga kolom: itulah nilai yang dicari.</translation>
    </message>
    <message>
        <source>storedDataDamagedTitle</source>
        <extracomment>Alert title: stored history or settings were found damaged at start-up</extracomment>
        <translation>Sebagian data tersimpan rusak</translation>
    </message>
    <message>
        <source>storedDataDamagedMessage</source>
        <extracomment>Alert message: what was kept of damaged stored data; the damaged files&apos; paths follow it, one per line</extracomment>
        <translation>Sebagian riwayat atau pengaturan yang tersimpan tidak dapat dibaca. Semua yang dapat dibaca tetap disimpan. File yang rusak disimpan di sini:</translation>
    </message>
    <message>
        <source>storedDataNotSaved</source>
        <extracomment>Toast: a change could not be written to the device; it is tried again with the next change</extracomment>
        <translation>Perubahan Anda tidak dapat disimpan di perangkat ini. Perubahan akan disimpan bersama perubahan Anda berikutnya.</translation>
    </message>
    <message>
        <source>historyResetTitle</source>
        <extracomment>Alert title: the history of an earlier version was emptied at start-up and kept in a file</extracomment>
        <translation>Riwayat Anda telah diatur ulang</translation>
    </message>
    <message>
        <source>historyResetMessage</source>
        <extracomment>Alert message: the history was emptied for this version; the path of the file that keeps the old one follows it</extracomment>
        <translation>Versi ini dimulai dengan riwayat kosong. Riwayat Anda sebelumnya disimpan di berkas ini:</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Accessible name of the keypad&apos;s ± key, which adds or removes the minus sign</extracomment>
        <translation>Ubah tanda</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Accessible name of the top bar&apos;s button that opens the side menu</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Accessible name of the overlay shown while the app is busy</extracomment>
        <translation>Memuat</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Accessible name of the history&apos;s button that starts editing (deleting and moving rows)</extracomment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Accessible name of the history&apos;s button that ends editing</extracomment>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Reorder</source>
        <extracomment>Accessible name of the handle that moves a history row up or down</extracomment>
        <translation>Ubah urutan</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Left Menu: choose the app&apos;s language</extracomment>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>quotedAppTitle</source>
        <extracomment>The application title in the language&apos;s quotation marks, inside onboarding texts; %0 is the title</extracomment>
        <translation>“%0”</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Onboarding: leave the introduction pages before the last one</extracomment>
        <translation>Lewati</translation>
    </message>
</context>
</TS>
