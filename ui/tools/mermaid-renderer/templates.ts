// The starting diagrams of the template select; the first is the tool's initial text.
export type TemplateId = 'flowchart' | 'sequence' | 'class' | 'er' | 'state' | 'gantt' | 'mindmap' | 'pie' | 'git';

export interface Template {
  id: TemplateId;
  label: string;
  text: string;
}

const lines = (...rows: string[]) => rows.join('\n');

export const TEMPLATES: readonly Template[] = [
  {
    id: 'flowchart',
    label: 'Flowchart',
    text: lines(
      'flowchart TD',
      '    A[Request] --> B{Signed in?}',
      '    B -->|Yes| C[Load dashboard]',
      '    B -->|No| D[Show sign-in page]',
      '    D --> E[Check credentials]',
      '    E -->|Valid| C',
      '    E -->|Invalid| D',
    ),
  },
  {
    id: 'sequence',
    label: 'Sequence',
    text: lines(
      'sequenceDiagram',
      '    participant Browser',
      '    participant API',
      '    participant Database',
      '    Browser->>API: POST /login',
      '    API->>Database: Find user',
      '    Database-->>API: User record',
      '    alt Password matches',
      '        API-->>Browser: 200 OK with session',
      '    else Wrong password',
      '        API-->>Browser: 401 Unauthorized',
      '    end',
    ),
  },
  {
    id: 'class',
    label: 'Class',
    text: lines(
      'classDiagram',
      '    class Order {',
      '        +String id',
      '        +Date placedAt',
      '        +total() Number',
      '    }',
      '    class LineItem {',
      '        +String sku',
      '        +int quantity',
      '        +Number price',
      '    }',
      '    class Customer {',
      '        +String name',
      '        +String email',
      '    }',
      '    Customer "1" --> "*" Order : places',
      '    Order "1" *-- "1..*" LineItem : contains',
    ),
  },
  {
    id: 'er',
    label: 'Entity relationship',
    text: lines(
      'erDiagram',
      '    CUSTOMER ||--o{ ORDER : places',
      '    ORDER ||--|{ LINE_ITEM : contains',
      '    PRODUCT ||--o{ LINE_ITEM : "ordered in"',
      '    CUSTOMER {',
      '        string id PK',
      '        string name',
      '        string email',
      '    }',
      '    ORDER {',
      '        string id PK',
      '        string customer_id FK',
      '        date placed_at',
      '    }',
    ),
  },
  {
    id: 'state',
    label: 'State',
    text: lines(
      'stateDiagram-v2',
      '    [*] --> Draft',
      '    Draft --> Review : submit',
      '    Review --> Draft : request changes',
      '    Review --> Published : approve',
      '    Published --> Archived : archive',
      '    Archived --> [*]',
    ),
  },
  {
    id: 'gantt',
    label: 'Gantt',
    text: lines(
      'gantt',
      '    title Release plan',
      '    dateFormat YYYY-MM-DD',
      '    section Build',
      '    Design        :done,   design, 2025-01-06, 5d',
      '    Implement     :active, build,  after design, 10d',
      '    section Ship',
      '    Test          :        test,   after build, 5d',
      '    Release       :milestone, release, after test, 0d',
    ),
  },
  {
    id: 'mindmap',
    label: 'Mind map',
    text: lines(
      'mindmap',
      '    root((Brambix))',
      '        Converters',
      '            Base64',
      '            JSON to Code',
      '        Generators',
      '            UUID',
      '            Password',
      '        Time',
      '            Timestamp',
      '            Cron',
    ),
  },
  {
    id: 'pie',
    label: 'Pie',
    text: lines('pie title Requests by status', '    "2xx" : 812', '    "3xx" : 64', '    "4xx" : 97', '    "5xx" : 12'),
  },
  {
    id: 'git',
    label: 'Git graph',
    text: lines(
      'gitGraph',
      '    commit',
      '    commit',
      '    branch feature',
      '    checkout feature',
      '    commit',
      '    commit',
      '    checkout main',
      '    merge feature',
      '    commit',
    ),
  },
];

export const INITIAL_TEXT = TEMPLATES[0].text;

export const isTemplateText = (text: string) => TEMPLATES.some((template) => template.text === text);
