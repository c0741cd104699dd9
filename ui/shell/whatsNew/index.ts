export { releaseNotes, releaseNoteFor, readReleaseNote, type ReleaseNote } from './releaseNotes';
export { seenVersion, useSeenVersion, SEEN_VERSION_KEY } from './seenVersion';
export { useWhatsNew, useOpenWhatsNewWhenUnseen, type WhatsNewStatus } from './useWhatsNew';
export { WhatsNewDialog, type WhatsNewDialogProps } from './WhatsNewDialog';
