// Writes the files of the site into its folder, each only when its content
// differs from what is there, so that a second run over an unchanged family
// touches nothing. A list of what it wrote stays in the folder: files of an
// earlier run that this run no longer makes are removed, and nothing else.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

struct Web_Stat {
    int schr = 0;  // files written
    int gelk = 0;  // files left as they were
    int weg = 0;   // files of an earlier run removed
    qint64 byte = 0;       // bytes of all files of the site
    qint64 groot = 0;      // the largest page
    QString st_groot;      // and its name
};

class Web_Schr
{
public:
    explicit Web_Schr(const QString &uit);

    // Makes the folder and reads the list of the earlier run; false, with
    // the reason in fout, when the folder cannot be made.
    bool Begn(QString &fout);

    // The file rel (with "/") of the site gets data; false when it could
    // not be written (the reason is in Fout()).
    bool Schr(const QString &rel, const QByteArray &data, const QString &sleu = QString());
    // True when the earlier run made rel from the source sleu and the file
    // is still there: it is kept as it is.
    bool Hou(const QString &rel, const QString &sleu);

    // Removes what the earlier run made and this one did not, and writes the
    // list; false when that failed.
    bool Slot();

    const Web_Stat &Stat() const { return m_stat; }
    const QStringList &Fout() const { return m_fout; }
    QString Pad(const QString &rel) const { return m_uit + QLatin1Char('/') + rel; }

private:
    bool Maak_Map(const QString &rel);
    QString m_uit;
    QHash<QString, QString> m_oud; // file -> source key of the earlier run
    QHash<QString, QString> m_nieu;
    QSet<QString> m_mapn;
    Web_Stat m_stat;
    QStringList m_fout;
};
