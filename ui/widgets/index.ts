export { ToolWorkspace, type ToolWorkspaceProps } from './workspace/ToolWorkspace';
export { ToolForm, FormCard, type ToolFormProps, type FormCardProps } from './toolForm/ToolForm';
export { TextOrFileInput, type TextOrFileInputProps } from './textOrFileInput/TextOrFileInput';
export { TextPreview, type TextPreviewProps } from './textPreview/TextPreview';
export {
  LongInputPreview,
  OutputPreview,
  isLongInput,
  outputCutNote,
  EDITABLE_LIMIT,
  SHOWN_CHARACTERS,
} from './textPreview/LongTextPreviews';
export { layoutKey, readResultLayout, type ResultLayout } from './workspace/resultLayout';
export { EditorPane, type EditorPaneProps } from './panes/EditorPane';
export { EmptyState, type EmptyStateProps } from './panes/EmptyState';
export { OpenFilePrompt, type OpenFilePromptProps } from './panes/OpenFilePrompt';
export {
  CodeTextarea,
  type CodeTextareaHandle,
  type CodeTextareaProps,
  type HistoryState,
} from './codeTextarea/CodeTextarea';
export { TextHistory, isTypingInput, type TextSnapshot } from './codeTextarea/TextHistory';
export { CopyButton, type CopyButtonProps } from './copyButton/CopyButton';
export { CodeBlock } from './codeBlock/CodeBlock';
export { ToolFaq, type FaqItem } from './toolFaq/ToolFaq';
export { Disclosure, type DisclosureProps } from './disclosure/Disclosure';
export { notifications, NotificationHost, type NotificationOptions } from './notifications';
export { useDebouncedValue, DEBOUNCE_MS } from './debounce/useDebouncedValue';
export { useDarkAppearance } from './darkAppearance/useDarkAppearance';
export {
  createPreviewScrollSync,
  scrollRatio,
  offsetForRatio,
  ScrollLink,
  type PreviewScrollSync,
  type Scrollable,
} from './scrollSync/previewScrollSync';
export { usePreviewScrollSync } from './scrollSync/usePreviewScrollSync';
export { byteSourceFromFile, READ_FAILED, type ByteSource, type FileResult } from './files/byteSource';
export { patchFile, type ByteChange } from './files/patchFile';
export { useFileDrop, type FileDrop } from './files/useFileDrop';
export { useFileChooser, type FileChooserOptions } from './files/useFileChooser';
export { useWholeFile, type WholeFile } from './files/useWholeFile';
export { LocalFileCard, LocalFilePane, LOCAL_FILE_NOTE, READ_FAILED_CHOOSE_AGAIN } from './files/LocalFileCard';
export { NoticeBanner, type NoticeTone } from './conventions/NoticeBanner';
export { OptionsStrip } from './conventions/OptionsStrip';
export { OptionSwitch, type OptionSwitchProps } from './conventions/OptionSwitch';
export { ResultList, type ResultRow } from './conventions/ResultList';
export { ToolbarTextButton, type ToolbarTextButtonProps } from './conventions/ToolbarTextButton';
export { ClearButton } from './conventions/ClearButton';
export { ChoiceTabs, type Choice } from './choiceTabs/ChoiceTabs';
export { ToolbarSelect, type ToolbarChoice } from './toolbarSelect/ToolbarSelect';
export {
  Segmented,
  type SegmentedChoice,
  type SegmentedKind,
  type SegmentedProps,
} from './segmented/Segmented';
export { FormMessage, type FormMessageTone } from './formControls/FormMessage';
export { CommitField } from './formControls/CommitField';
export { AddZoneLine } from './timeZones/AddZoneLine';
export { ZoneSuggestions } from './timeZones/ZoneSuggestions';
export { ZoneRowActions, ZONE_LABEL_WIDTH } from './timeZones/ZoneRowActions';
export { StackedInputs, type StackedInput } from './panes/StackedInputs';
export { VirtualRows, RowSpacer, rowWindow, type RowWindow, type VirtualRowsProps } from './longList/VirtualRows';
export { capText, type CappedText } from './longList/capText';
export { CappedTextNote } from './longList/CappedTextNote';
