// What the page and the validator's worker say to each other.
import type { DraftId } from './drafts';
import type { Issue } from './issues';

export interface ValidationRequest {
  /** The schema's text: the worker keeps the compiled schema while it stays the same. */
  schemaKey: string;
  schema: unknown;
  /** Absent while the data pane is blank or does not read. */
  data?: { value: unknown };
}

export type ValidationReply =
  /** The library did not load; the next request tries again. */
  | { kind: 'load-failed' }
  | {
      kind: 'validated';
      draft?: DraftId;
      notice?: string;
      /** The compile error (meta-schema or compilation), with the schema's issues. */
      error?: string;
      schemaIssues: Issue[];
      /** Present when the data was validated. */
      dataIssues?: Issue[];
    };
