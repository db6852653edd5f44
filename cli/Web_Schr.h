// Writes the files of the site into its folder, each only when its content
// differs from what is there, so that a second run over an unchanged family
// touches nothing. A list of what it wrote stays in the folder: files of an
// earlier run that this run no longer makes are removed, and nothing else.
// A run that is stopped half way leaves a second list, of every file it
// began to make beyond the first, before it made it: the next run removes
// what it does not make of both, so that nothing of a stopped run stays
// published. Nothing is written or removed through a symbolic link. The
// files are compared and written on a thread of their own while the next
// pages are made.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct Web_Stat {
    int schr = 0;          // files written
    int gelk = 0;          // files left as they were
    int weg = 0;           // files of an earlier run removed
    qint64 byte = 0;       // bytes of all files of the site
    qint64 groot = 0;      // the largest page
    QString st_groot;      // and its name
};

class Web_Schr
{
public:
    explicit Web_Schr(const QString &uit);
    ~Web_Schr();
    Web_Schr(const Web_Schr &) = delete;
    Web_Schr &operator=(const Web_Schr &) = delete;

    // Makes the folder and reads the lists of the earlier run; false, with
    // the reason in fout, when the folder cannot be made, or when it holds
    // files but no list of ours and force is not given.
    bool Begn(QString &fout, bool force = false);

    // The file rel (with "/") of the site gets data; a failure is told by
    // Fout() once Slot has run.
    void Schr(const QString &rel, const QByteArray &data, const QString &sleu = QString());
    // True when the earlier run made rel from the source sleu and the file
    // is still there: it is kept as it is.
    bool Hou(const QString &rel, const QString &sleu);

    // What the whole site is made from (the family's files, the settings,
    // the program). When the earlier run was made from the same and all its
    // files are still there as it wrote them, they are all kept and true is
    // returned: there is nothing to make.
    bool Zelfde(const QByteArray &ving);

    // Waits for the writing, removes what the earlier run made and this one
    // did not, and writes the list; false when anything failed.
    bool Slot();

    const Web_Stat &Stat() const { return m_stat; }
    const QStringList &Fout() const { return m_fout; }
    QString Pad(const QString &rel) const { return m_uit + QLatin1Char('/') + rel; }

private:
    struct rd_best {
        QString sleu; // source of a picture
        qint64 maat = 0;
    };
    void Schr_Best(const QString &rel, const QByteArray &data);
    void Meld(const QString &pad, int fout);
    void Meld(const QString &text);
    void Wach();
    int Map_Veil(const QString &rel, bool maak);
    bool Bezg(const QString &rel);
    void Stap();
    void Ruim_Tijd();
    bool Weg(const QString &rel, bool &link);
    bool Schr_Lijs(const QByteArray &data);

    QString m_uit;
    QHash<QString, rd_best> m_oud; // the files of the earlier run
    QHash<QString, rd_best> m_nieu;
    QByteArray m_ving_oud, m_ving;
    bool m_bl_zelf = false; // Zelfde found nothing to make
    bool m_bl_onaf = false; // the earlier run was stopped half way
    // The list of files begun, open from this run's first change on.
    int m_bezg_fd = -1;
    std::mutex m_bezg_slot;
    // Folders found to be real folders, not links.
    QSet<QString> m_map_veil;
    // For the tests: the changes made before the program stops itself as a
    // kill would, -1 for never.
    std::atomic<int> m_stap{0};
    int m_stop = -1;
    Web_Stat m_stat;
    QStringList m_fout;

    // The files on their way to the writing thread; it holds the lock only
    // to take one and to count.
    std::mutex m_slot;
    std::condition_variable m_wekr;
    std::deque<std::pair<QString, QByteArray>> m_rij;
    bool m_klaar = false;
    int m_bezg = 0;
    std::thread m_schr;
};
