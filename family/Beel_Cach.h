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

// Brings the requests into the memory cache in the background at the
// lowest priority; what was still to do from an earlier call is dropped.
void Voor_Beel(const QList<Beel_Vraa> &vraag);
// Drops the background work: a decode in progress is abandoned.
void Stop_Voor();
// Waits until the background work is done, the writing of thumbnails
// included.
void Wach_Voor();

// Empties the memory cache.
void Wis_Beel_Cach();
// The number of pictures decoded from their files so far.
int Beel_Deco_Tel();
