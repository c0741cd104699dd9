// The mail helpers shared by the Email Reader and the Email Header Analyzer.
export {
  decodeEncodedWords,
  formatAddress,
  hasRemoteContent,
  parseAddressList,
  parseHeaderLines,
  parseMailDate,
  removeComments,
  type HeaderLine,
  type MailAddress,
} from './headers';
export { bytesOfLatin1, decodeText, latin1 } from './text';
