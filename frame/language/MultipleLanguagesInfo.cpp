/*
 * Builds two lists of prompt texts, a long and a short row per language, from the single table
 * kTexts. Each list is made on the first call of its accessor and handed out by const reference
 * from then on. A new table entry therefore adds a row to both lists, in table order. The table
 * covers fewer languages than LanguageRows::ColumnOf: Hungarian, Norwegian, Polish, Romanian,
 * Slovak and Swedish have a column there but no row here, so a search by language can come up
 * empty.
 */
#include "frame/language/MultipleLanguagesInfo.h"

namespace {

// One language's texts of both tables, in the long row's constructor order, then the short row's own three.
struct Texts {
    // The key of the row in both lists. Table entries are filled by position, the language and
    // then sixteen texts, so a field added or moved here must be added or moved in every entry as
    // well. An entry with too few texts still compiles and leaves its last pointers null, and
    // building a std::string from null is undefined behaviour.
    SystemLanguage language;
    // The only text that goes into both the long and the short row.
    const char* giveHints;
    const char* inviteLanguage;
    const char* laterHints;
    // May equal rateOnStore, as in Russian and Portuguese, so the wording can't serve to tell the
    // two apart.
    const char* toEvaluate;
    // A whole sentence, although the name next to it, rateOnStore, holds just a word or two.
    const char* goStore;
    const char* rateOnStore;
    const char* acknowledgments;
    const char* congratulation;
    const char* equip;
    const char* watchingVideo;
    const char* adsPreparing;
    const char* watchVideoGetAdvancedWeapons;
    const char* watchingVideoRewards;
    // The short row: its own prompt and answers; its gift text is the long row's.
    const char* likePrompt;
    // Becomes laterHints of the short row, the answer that declines.
    const char* dislike;
    // Becomes toEvaluate of the short row, the answer that agrees.
    const char* like;
};

// Kept apart from the table because two entries use it, Chinese and ChineseSimplified; a change of
// wording here reaches both. It has to stand before kTexts, which reads it.
constexpr Texts kChineseSimplified = {
    SystemLanguage::ChineseSimplified,
    "干得好！这是送给你的礼物，祝你玩得开心！",
    "如果你喜欢这款游戏，请给它评分。谢谢！",
    "稍后",
    "去评分",
    "感谢你的评分，请给我们评价。",
    "评分",
    "感谢你的评分，我们会不断提升游戏品质。",
    "恭喜",
    "装备",
    "观看视频",
    "广告准备中 ...",
    "观看视频获得高级武器",
    "观看视频领取奖励",
    "你喜欢这款游戏吗？",
    "不喜欢",
    "喜欢",
};

// Gives the same texts under another language. The parameter is a copy, so the constant passed in
// keeps its own key; only pointers to literals are copied, not the texts. Being constexpr, it lets
// kTexts be filled at compile time, so the table is ready even for a call made while other static
// objects are still being constructed.
constexpr Texts As(SystemLanguage language, Texts texts) {
    texts.language = language;
    return texts;
}

// In the order the rows are added.
const Texts kTexts[] = {
    {SystemLanguage::English, "Well done! Here's a gift for you, and wish you have a good time!",
     "If you like this game, please rate it. Thanks!", "Later", "Rate It",
     "Thank you for rating, please rate us.", "Rate",
     "Thank you for your rating and we will keep improving the quality of the game.", "Congratulation",
     "Equip", "Watching Video", "Ads preparing ...", "Watch the video to get advanced weapons",
     "Watching Video Rewards", "Do you like this game?", "Dislike", "Like"},
    {SystemLanguage::German, "Gut gemacht! Hier ist ein Geschenk für dich, viel Spaß beim Spielen!",
     "Wenn dir dieses Spiel gefällt, bewerte es bitte. Danke!", "Später", "Rate It",
     "Danke für deine Bewertung, bitte bewerte uns.", "Rate auf Shop",
     "Danke für deine Bewertung, wir werden die Qualität des Spiels weiter verbessern.", "Glückwunsch",
     "Ausrüsten", "Video ansehen", "Werbung wird vorbereitet ...",
     "Sieh dir das Video an, um fortgeschrittene Waffen zu erhalten", "Belohnungen für Videos",
     "Gefällt dir dieses Spiel?", "Gefällt mir nicht", "Gefällt mir"},
    {SystemLanguage::Russian, "Отлично! Вот тебе подарок, желаем хорошо провести время!",
     "Если вам нравится эта игра, пожалуйста, оцените её. Спасибо!", "Позже", "Оценить",
     "Спасибо за оценку, пожалуйста, оцените нас.", "Оценить",
     "Спасибо за вашу оценку, мы продолжим улучшать качество игры.", "Поздравляем", "Экипировать",
     "Просмотр видео", "Реклама готовится ...", "Посмотрите видео, чтобы получить продвинутое оружие",
     "Награды за просмотр видео", "Вам нравится эта игра?", "Не нравится", "Нравится"},
    {SystemLanguage::French, "Bravo ! Voici un cadeau pour vous, amusez-vous bien !",
     "Si vous aimez ce jeu, veuillez le noter. Merci !", "Plus tard", "Noter",
     "Merci de votre note, veuillez nous évaluer.", "Évaluer",
     "Merci pour votre évaluation, nous continuerons d'améliorer la qualité du jeu.", "Félicitations",
     "Équiper", "Regarder la vidéo", "Préparation de la publicité ...",
     "Regardez la vidéo pour obtenir des armes avancées", "Récompenses vidéo", "Aimez-vous ce jeu ?",
     "Je n'aime pas", "J'aime"},
    // Chinese without a script reads as Simplified Chinese.
    As(SystemLanguage::Chinese, kChineseSimplified),
    kChineseSimplified,
    {SystemLanguage::ChineseTraditional, "做得好！這是送給你的禮物，祝你玩得開心！",
     "如果你喜歡這款遊戲，請給它評分。謝謝！", "稍後", "去評分", "感謝你的評分，請給我們評價。", "評分",
     "感謝你的評分，我們會不斷提升遊戲品質。", "恭喜", "裝備", "觀看影片", "廣告準備中 ...",
     "觀看影片獲得高級武器", "觀看影片領取獎勵", "你喜歡這款遊戲嗎？", "不喜歡", "喜歡"},
    {SystemLanguage::Korean, "잘했어요! 선물을 드릴게요, 즐거운 시간 보내세요!",
     "이 게임이 마음에 드신다면 평가해 주세요. 감사합니다!", "나중에", "평가하기",
     "평가해 주셔서 감사합니다. 저희를 평가해 주세요.", "평가",
     "평가해 주셔서 감사합니다. 게임의 품질을 계속 개선하겠습니다.", "축하합니다", "장착", "동영상 시청",
     "광고 준비 중 ...", "동영상을 시청하고 고급 무기를 받으세요", "동영상 시청 보상",
     "이 게임이 마음에 드세요?", "싫어요", "좋아요"},
    {SystemLanguage::Dutch, "Goed gedaan! Hier is een cadeau voor je, veel plezier!",
     "Als je dit spel leuk vindt, geef het dan een beoordeling. Bedankt!", "Later", "Beoordelen",
     "Bedankt voor je beoordeling, beoordeel ons alsjeblieft.", "Beoordeel",
     "Bedankt voor je beoordeling, we blijven de kwaliteit van het spel verbeteren.", "Gefeliciteerd",
     "Uitrusten", "Video bekijken", "Advertentie wordt voorbereid ...",
     "Bekijk de video om geavanceerde wapens te krijgen", "Beloningen voor video's bekijken",
     "Vind je dit spel leuk?", "Niet leuk", "Leuk"},
    {SystemLanguage::Portuguese, "Muito bem! Aqui está um presente para você, divirta-se!",
     "Se você gosta deste jogo, por favor avalie. Obrigado!", "Depois", "Avaliar",
     "Obrigado por avaliar, por favor avalie-nos.", "Avaliar",
     "Obrigado pela sua avaliação, continuaremos melhorando a qualidade do jogo.", "Parabéns", "Equipar",
     "Assistindo vídeo", "Preparando anúncio ...", "Assista ao vídeo para obter armas avançadas",
     "Recompensas por assistir vídeos", "Você gosta deste jogo?", "Não gosto", "Gosto"},
    {SystemLanguage::Japanese, "よくできました！プレゼントをどうぞ、楽しい時間をお過ごしください！",
     "このゲームが気に入ったら、評価をお願いします。ありがとうございます！", "後で", "評価する",
     "評価ありがとうございます。私たちを評価してください。", "評価",
     "評価ありがとうございます。これからもゲームの品質向上に努めます。", "おめでとうございます", "装備",
     "動画を視聴", "広告準備中 ...", "動画を見て高度な武器を手に入れよう", "動画視聴の報酬",
     "このゲームは好きですか？", "嫌い", "好き"},
    {SystemLanguage::Spanish, "¡Bien hecho! Aquí tienes un regalo, ¡que lo pases bien!",
     "Si te gusta este juego, por favor valóralo. ¡Gracias!", "Más tarde", "Valorar",
     "Gracias por valorar, por favor califícanos.", "Calificar",
     "Gracias por tu valoración, seguiremos mejorando la calidad del juego.", "Felicidades", "Equipar",
     "Viendo vídeo", "Preparando anuncio ...", "Mira el vídeo para conseguir armas avanzadas",
     "Recompensas por ver vídeos", "¿Te gusta este juego?", "No me gusta", "Me gusta"},
    {SystemLanguage::Italian, "Ben fatto! Ecco un regalo per te, divertiti!",
     "Se ti piace questo gioco, valutalo. Grazie!", "Più tardi", "Valuta",
     "Grazie per la valutazione, per favore valutaci.", "Vota",
     "Grazie per la tua valutazione, continueremo a migliorare la qualità del gioco.", "Congratulazioni",
     "Equipaggia", "Guarda il video", "Preparazione annuncio ...",
     "Guarda il video per ottenere armi avanzate", "Ricompense video", "Ti piace questo gioco?",
     "Non mi piace", "Mi piace"},
    {SystemLanguage::Arabic, "أحسنت! إليك هدية، نتمنى لك وقتاً ممتعاً!",
     "إذا أعجبتك هذه اللعبة، يرجى تقييمها. شكراً!", "لاحقاً", "قيّمها", "شكراً على التقييم، يرجى تقييمنا.", "قيّم",
     "شكراً على تقييمك، وسنواصل تحسين جودة اللعبة.", "تهانينا", "تجهيز", "مشاهدة الفيديو",
     "جارٍ تحضير الإعلان ...", "شاهد الفيديو للحصول على أسلحة متقدمة", "مكافآت مشاهدة الفيديو",
     "هل تعجبك هذه اللعبة؟", "لا يعجبني", "يعجبني"},
    {SystemLanguage::Vietnamese, "Làm tốt lắm! Đây là quà dành cho bạn, chúc bạn chơi vui vẻ!",
     "Nếu bạn thích trò chơi này, hãy đánh giá nó. Cảm ơn!", "Để sau", "Đánh giá",
     "Cảm ơn bạn đã đánh giá, hãy đánh giá chúng tôi.", "Đánh giá",
     "Cảm ơn bạn đã đánh giá, chúng tôi sẽ tiếp tục nâng cao chất lượng trò chơi.", "Chúc mừng", "Trang bị",
     "Đang xem video", "Đang chuẩn bị quảng cáo ...", "Xem video để nhận vũ khí cao cấp",
     "Phần thưởng xem video", "Bạn có thích trò chơi này không?", "Không thích", "Thích"},
    {SystemLanguage::Indonesian, "Bagus sekali! Ini hadiah untukmu, semoga bersenang-senang!",
     "Jika kamu suka game ini, mohon beri nilai. Terima kasih!", "Nanti", "Beri Nilai",
     "Terima kasih telah menilai, mohon nilai kami.", "Nilai",
     "Terima kasih atas penilaianmu, kami akan terus meningkatkan kualitas game.", "Selamat", "Pakai",
     "Menonton Video", "Menyiapkan iklan ...", "Tonton video untuk mendapatkan senjata canggih",
     "Hadiah Menonton Video", "Apakah kamu suka game ini?", "Tidak suka", "Suka"},
    {SystemLanguage::Turkish, "Aferin! İşte sana bir hediye, iyi eğlenceler!",
     "Bu oyunu beğendiysen lütfen puan ver. Teşekkürler!", "Sonra", "Puan Ver",
     "Puan verdiğin için teşekkürler, lütfen bizi değerlendir.", "Puanla",
     "Değerlendirmen için teşekkürler, oyunun kalitesini geliştirmeye devam edeceğiz.", "Tebrikler", "Kuşan",
     "Video İzleniyor", "Reklam hazırlanıyor ...", "Gelişmiş silahlar almak için videoyu izle",
     "Video İzleme Ödülleri", "Bu oyunu beğendin mi?", "Beğenmedim", "Beğendim"},
    {SystemLanguage::Thai, "เยี่ยมมาก! นี่คือของขวัญสำหรับคุณ ขอให้สนุกนะ!", "ถ้าคุณชอบเกมนี้ โปรดให้คะแนนด้วย ขอบคุณ!",
     "ภายหลัง", "ให้คะแนน", "ขอบคุณที่ให้คะแนน โปรดให้คะแนนเรา", "ให้คะแนน",
     "ขอบคุณสำหรับคะแนนของคุณ เราจะพัฒนาคุณภาพของเกมต่อไป", "ยินดีด้วย", "สวมใส่", "กำลังดูวิดีโอ", "กำลังเตรียมโฆษณา ...",
     "ดูวิดีโอเพื่อรับอาวุธขั้นสูง", "รางวัลจากการดูวิดีโอ", "คุณชอบเกมนี้ไหม?", "ไม่ชอบ", "ชอบ"},
    {SystemLanguage::Finnish, "Hienoa! Tässä sinulle lahja, pidä hauskaa!",
     "Jos pidät tästä pelistä, arvioi se. Kiitos!", "Myöhemmin", "Arvioi",
     "Kiitos arvioinnista, arvioi meidät.", "Arvioi",
     "Kiitos arviostasi, jatkamme pelin laadun parantamista.", "Onnittelut", "Varusta", "Katsotaan videota",
     "Mainosta valmistellaan ...", "Katso video saadaksesi edistyneitä aseita", "Videon katselupalkinnot",
     "Pidätkö tästä pelistä?", "En pidä", "Pidän"},
};

}  // namespace

// The long rows. Mind the crossed names: languageDic holds LanguageInfoNewVersion, while
// languageDicNewVersion holds the shorter LanguageInfo.
const MultipleLanguagesInfo::Rows<LanguageInfoNewVersion>& MultipleLanguagesInfo::languageDic() {
    // A function-local static is initialized once, even when several threads make the first call
    // together. Building inside a lambda lets the finished list be const. If an allocation throws
    // midway, nothing is kept and the next call builds again.
    static const Rows<LanguageInfoNewVersion> rows = [] {
        Rows<LanguageInfoNewVersion> built;
        // Each entry yields one row, and the literals are copied into strings the row owns.
        // Nothing checks for a language listed twice; it would simply get two rows. The thirteen
        // texts are passed in constructor order, which the struct follows, so a change to either
        // order has to be made here too.
        for (const Texts& t : kTexts)
            built.emplace_back(
                t.language, LanguageInfoNewVersion(t.giveHints, t.inviteLanguage, t.laterHints, t.toEvaluate,
                                                   t.goStore, t.rateOnStore, t.acknowledgments,
                                                   t.congratulation, t.equip, t.watchingVideo, t.adsPreparing,
                                                   t.watchVideoGetAdvancedWeapons, t.watchingVideoRewards));
        return built;
    }();
    // The list is never changed after it is built and lives until the program ends, so callers may
    // keep the reference.
    return rows;
}

// The short rows, built separately from the long ones: calling one accessor does not build the
// other's list.
const MultipleLanguagesInfo::Rows<LanguageInfo>& MultipleLanguagesInfo::languageDicNewVersion() {
    static const Rows<LanguageInfo> rows = [] {
        Rows<LanguageInfo> built;
        // The short row puts its own question and answers into the general fields. For English,
        // inviteLanguage becomes "Do you like this game?", laterHints "Dislike" and toEvaluate
        // "Like", while the long row of the same entry has "Later" and "Rate It" in the last two.
        // The negative answer is passed before the positive one, as the constructor expects;
        // swapping them would compile and reverse the meaning of the buttons' texts.
        for (const Texts& t : kTexts)
            built.emplace_back(t.language, LanguageInfo(t.giveHints, t.likePrompt, t.dislike, t.like));
        return built;
    }();
    return rows;
}
