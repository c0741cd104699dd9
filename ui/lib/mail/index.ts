// The mail helpers shared by the Email Reader and the Email Header Analyzer.
export {
  decodeEncodedWords,
  formatAddress,
  hasRemoteContent,
  parseAddressList,
  parseHeaderLines,
  parseMailDate,
  removeComments,
  splitOutside,
  type HeaderLine,
  type MailAddress,
} from './headers';
export { bytesOfLatin1, decodeText, latin1 } from './text';
export {
  emailReaderCore,
  type OutlookAttachment,
  type OutlookRead,
  type OutlookRecipient,
  type OutlookValue,
  type Walked,
  type WalkedPart,
} from './mailCore';
export { resolveInlineImages } from './message';
export { readOutlookMessage } from './readOutlook';
export { readRtfBody, type RtfBody } from './rtfBody';
export {
  EMPTY,
  MAX_BYTES,
  readMessage,
  TIMED_OUT,
  TOO_LARGE,
  UNREADABLE,
  type Attachment,
  type Message,
  type ReadResult,
} from './readMessage';
export { READ_TASK, type ReadInput } from './readTask';
