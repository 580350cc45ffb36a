#ifndef QUENDAL_MES_MODULE_H
#define QUENDAL_MES_MODULE_H
/* What a site's MES module exports, as plain C functions looked up by name. The program never loads the
 * module itself: its host process QuendalMESHost does, and answers the program's calls for it.
 *
 * StartModule   once, right after loading
 * EndModule     once, when the main window closes
 * IsRequest     after every finished measurement or user program: nonzero when the module wants a value
 * GetItemValue  after IsRequest said yes: the index of the wanted value kind; negative: none
 * SetValue      once for every matching measured value (lengths in micrometres)
 * GetDialog     the module's dialog, a QObject living in the host process; may be null */

#ifdef __cplusplus
extern "C" {
#endif

void StartModule(void);
void EndModule(void);
int IsRequest(void);
int GetItemValue(void);
void SetValue(double value);
void* GetDialog(void);

#ifdef __cplusplus
}
#endif

#endif
