#pragma once
// One running program per user: the first start listens on a local socket that only its user can reach;
// a later start of the same user connects, sends "activate" and ends, and the first one brings its window
// to the front.

#include <QString>

#include <functional>
#include <memory>

class CGVLSingleInstance
{
public:
    // `activate` runs on the UI thread of the first program when a later start asks for it.
    explicit CGVLSingleInstance(std::function<void()> activate);
    ~CGVLSingleInstance();
    CGVLSingleInstance(const CGVLSingleInstance&) = delete;
    CGVLSingleInstance& operator=(const CGVLSingleInstance&) = delete;

    // 1: no program of this user runs and this one now listens; 0: one runs and was asked to come to the
    // front (this one is to end); -1: there is no socket to be had (the program runs on its own).
    int Claim(const QString& path = DefaultPath());
    // The socket in the user's runtime folder (owner-only), else in a folder of the user's own below the
    // configuration folder.
    static QString DefaultPath();

    // The one request a later start sends.
    static constexpr char kRequest[] = "activate\n";

private:
    struct Server;
    std::function<void()> m_activate;
    std::unique_ptr<Server> m_server;
};
