#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QTranslator>

class QCoreApplication;

// The program's texts in the user's language, from two catalogues in the "i18n" folder
// beside the executable: "common", shared with the component library, and the program's
// own, which wins where both translate a text. Beneath them Qt's own catalogue, from Qt's
// translations folder, gives the words of Qt's controls and dialogs ("Cancel"). The
// translators stay installed for the loader's whole life; load() only changes what they
// hold.
class TranslationLoader
{
public:
    static constexpr QLatin1StringView commonCatalogue{"common"};
    static constexpr QLatin1StringView qtCatalogue{"qt"};

    // Installs the translators, Qt's first and the program's last.
    TranslationLoader(QCoreApplication *app, QString name);
    // Removes them, the program's first.
    ~TranslationLoader();

    TranslationLoader(const TranslationLoader &) = delete;
    TranslationLoader &operator=(const TranslationLoader &) = delete;

    // Loads both catalogues for the locale, and Qt's own (emptied for a language Qt has
    // none for); true when both of the program's loaded. When "common" does not load, the
    // program's catalogue is left as it was. The C locale reads the English catalogues.
    bool load(const QLocale &locale);

    // <executable's folder>/i18n
    static QString catalogueFolder();

private:
    QCoreApplication *const m_app;
    const QString m_name;
    QTranslator m_qt;
    QTranslator m_common;
    QTranslator m_program;
};
