// Pictures at the size a control shows them. A picture comes from a memory
// cache of 16 MB, else from the desktop's thumbnail cache, else it is
// decoded at the smallest DCT scale that covers the control (and its
// thumbnail written in the background for the next time). Every lookup
// checks the file's size and modification time, so a picture changed on
// disk is decoded again.
// Only paths go in and images come out: the functions here may run on any
// thread and touch no widget and no family table.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <memory>

struct Beel_Vraa {
    QString pad; // platform path of the JPEG file
    QSize maat;  // the device pixels it is shown in; empty: the whole picture
};

// The picture of one request; a null image when the file is missing, no
// JPEG or refused by the decoder. Larger pictures are scaled smoothly down
// to the request's size; smaller ones are left as they are.
QImage Haal_Beel(const Beel_Vraa &vraa);

// The pictures of one display, made on worker threads from the moment each
// is asked for, while the caller goes on filling its window.
class Beel_Reek
{
public:
    Beel_Reek();
    ~Beel_Reek();
    Beel_Reek(const Beel_Reek &) = delete;
    Beel_Reek &operator=(const Beel_Reek &) = delete;

    // Starts on a request; returns its place in what Haal returns.
    int Vraag(const Beel_Vraa &vraa);
    // The pictures of all requests, in their order: returns when every one
    // is there, the calling thread helping to make them.
    QList<QImage> Haal();

private:
    struct Gedeeld;
    std::shared_ptr<Gedeeld> m_staat; // shared with the helpers
};

// Starts the helpers of Beel_Reek ahead of the first display, so that its
// pictures do not wait for threads to start.
void Beel_Begn();

// Brings the requests into the memory cache in the background, on a core
// fewer than the machine has; what was still to do from an earlier call
// and is not asked again is dropped, what is asked again goes on. A
// display that asks for a picture being fetched takes it over, or waits
// for it when its decode has begun, so that no picture is decoded twice.
void Voor_Beel(const QList<Beel_Vraa> &vraag);
// Drops the background work but for the pictures of vraag (those a
// display is about to ask for): a decode in progress is abandoned.
void Houd_Voor(const QList<Beel_Vraa> &vraag);
// Drops all background work that no display waits for.
void Stop_Voor();
// Waits until the background work is done, the writing of thumbnails
// included.
void Wach_Voor();

// Empties the memory cache.
void Wis_Beel_Cach();
// The end of the pictures' work, whatever else still lives: background
// work is stopped and waited for; nothing is begun after it. Also run
// when the program's statics are destroyed.
void Sluit_Beel();
// The number of pictures decoded from their files so far.
int Beel_Deco_Tel();
// The number of decodes, since Wis_Deco_Tel, of a file at a scale that
// had been decoded before (begun, whether finished or not).
int Beel_Deco_Dubb();
void Wis_Deco_Tel();
