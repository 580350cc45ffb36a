#pragma once
// The administrator lock: password, lock flags and the guarded features, kept in "AdminConfig.pff" in the
// document configuration folder.
//
// The password is held and stored only as a salted Argon2id hash; a typed password is checked with
// CheckPassword. A clear-text "Password" of an older file ("File Version" 1) is taken as the password and
// stored hashed at the next Write (as "File Version" 2, owner-only); in a current file clear text, or a
// hash costlier than the ones this program makes, matches nothing. An empty password is no password: the
// installation's default applies, it is never stored, and an empty typed text unlocks nothing.

#include <lqappinfo/lqappinfo_export.h>

#include <lqappinfo/CLQAdminLockProperty.h>

#include <mfc/CString.h>

#include <vector>

class CLQArchiveElement;

class LQAPPINFO_EXPORT CLQAdminInfoManager
{
public:
    CLQAdminInfoManager() = default;
    CLQAdminInfoManager(const CLQAdminInfoManager&) = delete;
    CLQAdminInfoManager& operator=(const CLQAdminInfoManager&) = delete;
    virtual ~CLQAdminInfoManager();

    // Login 0, lock in force, password set to the installation's default administrator password (the
    // "Password=" line of "AdminDefault.ini" in the program's "Config/" folder, else 6093; an empty line
    // is refused like a missing one); the lock properties are kept.
    void Initialize();

    void SetAdminLogin(int login) { m_adminLogin = login; }
    int IsAdminLogin() const { return m_adminLogin; }
    void SetAuthenticated(int authenticated) { m_authenticated = authenticated; }
    int IsAuthenticated() const { return m_authenticated; }
    int IsPassword() const { return m_passwordSet; }

    // Stores a hash of `password` and marks a password as set; 1 then. An empty password is refused
    // with 0, the lock as it was.
    int SetPassword(const CString& password);
    void RemovePassword();
    // 1 when `typed` is the administrator password; with no password stored, the installation's default.
    int CheckPassword(const CString& typed) const;
    // The stored protected form (empty without a password); never the clear password.
    CString GetPasswordHash() const { return m_passwordHash; }

    int GetPropertyCount() const { return static_cast<int>(m_properties.size()); }
    // Null outside 0 .. count - 1.
    CLQAdminLockProperty* GetProperty(int index) const;
    // The manager owns `property` from now on.
    void AddAdminLockProperty(CLQAdminLockProperty* property);
    CLQAdminLockProperty* FindAdminLockProperty(int lockType) const;
    // Removes and deletes the first property of that type.
    void RemoveAdminLockProperty(int lockType);
    void RemoveAll();

    // An empty path means "AdminConfig.pff" in the global record's GetConfigPath(1). The file is replaced
    // atomically. 1 on success.
    int Write(const CString& path);
    // 0 for a missing, damaged or foreign file, and for a file without "Lock" (whose flags and password
    // are read all the same).
    int Read(const CString& path);

protected:
    virtual int Read(CLQArchiveElement* root);
    virtual int Write(CLQArchiveElement* root) const;

private:
    // The installation's default administrator password, as a hash: the "Password=" line of
    // "AdminDefault.ini" in the program's "Config/" folder (clear text or a hash); "6093" when absent.
    static CString DefaultPasswordHash();
    static CString DefaultFilePath();
    void TakeStoredPassword(const CString& stored, int fileVersion);

    std::vector<CLQAdminLockProperty*> m_properties;
    int m_adminLogin = 0;
    int m_authenticated = 0;
    int m_passwordSet = 0;
    CString m_passwordHash;
    int m_fileVersion = 2; // of the file being read; Read(root) alone takes the current one
};

LQAPPINFO_EXPORT CLQAdminInfoManager& LQF_AdminInfoManager();
